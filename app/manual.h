#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "core/calculator.h"

// The user manual: HTML pages installed under share/doc beside the program,
// or in the build tree the program was built in.

// The folders the manual is looked for in, in order, for a program in
// `programFolder`: the installed one (<prefix>/share/doc/fintaro-calculator/
// manual for <prefix>/bin), then the build tree's.
QStringList ManualFolders(const QString& programFolder);

// The first of `folders` that holds the manual's start page; empty when none.
QString FindManual(const QStringList& folders);

// A page of the manual in `folder`, at the section `anchor` when given.
QUrl ManualPage(const QString& folder, const QString& page, const QString& anchor = {});

// The page that describes `calculator`.
QString ManualPageOf(core::Calculator calculator);

inline constexpr const char* kManualStartPage = "index.html";
