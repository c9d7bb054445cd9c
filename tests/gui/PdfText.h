// The text of a PDF file as pdftotext reads it (UTF-8, layout kept); empty when it cannot be read.
#pragma once

#include <QProcess>
#include <QString>

namespace oribel::test {

inline QString pdfText(const QString& file) {
    QProcess process;
    process.start("pdftotext", {"-enc", "UTF-8", "-layout", file, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace oribel::test
