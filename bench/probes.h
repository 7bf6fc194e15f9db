#pragma once

// Measurements that need a process of their own: start-up, and memory peaks
// that earlier work in the same process would hide. Each probe prints
// "key value" lines on standard output and returns the exit code.
int RunProbe(const char* name, int argc, char** argv);
