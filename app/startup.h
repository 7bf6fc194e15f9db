#pragma once

// The application-wide style, names and icon every run of the program starts
// with; called once the application object exists.
void ConfigureApplication();
