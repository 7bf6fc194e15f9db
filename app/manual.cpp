/*
 * Works out where the user manual lives and builds the file URL of one of its pages. Folders are
 * tried in order: first the installed folder beside the program, then a build-tree folder when the
 * build defines one. The first folder that holds the start page wins. Each calculator maps to its
 * own page.
 */
#include "app/manual.h"

#include <QDir>
#include <QFileInfo>

QStringList ManualFolders(const QString& programFolder) {
    QStringList folders{
        QDir::cleanPath(programFolder + QStringLiteral("/../share/doc/fintaro-calculator/manual"))};
#ifdef FINTARO_BUILD_MANUAL_DIR
    folders << QStringLiteral(FINTARO_BUILD_MANUAL_DIR);
#endif
    return folders;
}

QString FindManual(const QStringList& folders) {
    for (const QString& folder : folders)
        if (QFileInfo(QDir(folder).filePath(QString::fromLatin1(kManualStartPage))).isFile())
            return folder;
    return {};
}

QUrl ManualPage(const QString& folder, const QString& page, const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(QDir(folder).filePath(page));
    if (!anchor.isEmpty()) url.setFragment(anchor);
    return url;
}

QString ManualPageOf(core::Calculator calculator) {
    switch (calculator) {
        case core::Calculator::CompoundInterest:
            return QStringLiteral("compound-interest.html");
        case core::Calculator::Mortgage:
            return QStringLiteral("mortgage.html");
        case core::Calculator::CreditCard:
            return QStringLiteral("credit-card.html");
    }
    // Reached only for a value outside the cases above, which then falls back to the start page.
    return QString::fromLatin1(kManualStartPage);
}
