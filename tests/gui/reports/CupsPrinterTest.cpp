// Printing through a real print server: a private CUPS scheduler on its own socket, whose default printer
// is a queue keeping each job as the PDF it receives. The station, its Site.ini naming no printer, finds
// that queue as the system's printer and prints an EPP report through it; the PDF that comes out holds
// the report's text. Then the scheduler stops answering in the middle of a session. Skipped, saying why,
// where the scheduler cannot start.
#include "GuiStation.h"
#include "PdfText.h"
#include "station/Rereading.h"
#include "support/EppAnswers.h"
#include "support/RecordingProgress.h"
#include "widgets/Fonts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

using namespace oribel;
using test::pdfText;

namespace {

const QString Cupsd = "/usr/sbin/cupsd";

} // namespace

class CupsPrinterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_server;
    QProcess m_cupsd;
    QString m_socket;
    QString m_output; // where the queue keeps the jobs
    QStringList m_before;

    QString path(const QString& name) const { return m_server.filePath(name); }

    static bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool done =
            process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (output)
            *output = QString::fromLocal8Bit(process.readAll());
        return done;
    }

    // A scheduler of its own: configuration, spool and logs in a temporary directory, one local socket.
    QString startScheduler() {
        for (const char* dir : {"conf", "spool", "tmp", "cache", "state", "log", "bin/backend", "out"})
            QDir().mkpath(path(dir));
        // The programs of the system's CUPS, and one backend of ours that keeps each job as it comes: the PDF
        // the station sends, whose text can then be read back.
        for (const char* part : {"filter", "cgi-bin", "daemon", "notifier", "monitor"})
            QFile::link(QString("/usr/lib/cups/") + part, path("bin/") + part);
        test::writeFile(path("bin/backend/garder"),
                        "#!/bin/sh\n"
                        "[ $# -eq 0 ] && { echo 'direct garder \"Unknown\" \"Garde les travaux\"'; exit 0; }\n"
                        "cat \"${6:-/dev/stdin}\" > \"${DEVICE_URI#garder:}/travail-$1.pdf\"\n");
        QFile::setPermissions(path("bin/backend/garder"), QFileDevice::Permissions(0x7555));
        QFile::setPermissions(path("out"), QFileDevice::Permissions(0x7777));
        // The filters run as another user: they go through the directory and write in its tmp/.
        QFile::setPermissions(m_server.path(), QFileDevice::Permissions(0x7555));
        QFile::setPermissions(path("tmp"), QFileDevice::Permissions(0x7777));
        m_socket = path("cups.sock");
        test::writeFile(path("conf/cupsd.conf"),
                        "Listen " + m_socket.toStdString() +
                            "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
        std::string files;
        for (const auto& [key, dir] : {std::pair{"ServerRoot", "conf"},
                                       {"RequestRoot", "spool"},
                                       {"TempDir", "tmp"},
                                       {"CacheDir", "cache"},
                                       {"StateDir", "state"}})
            files += std::string(key) + " " + path(dir).toStdString() + "\n";
        files += "ErrorLog " + path("log/error_log").toStdString() + "\nAccessLog " +
                 path("log/access_log").toStdString() + "\nPageLog " + path("log/page_log").toStdString() +
                 "\nServerBin " + path("bin").toStdString() + "\nSandboxing Relaxed\n";
        test::writeFile(path("conf/cups-files.conf"), files);
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(Cupsd, {"-f", "-c", path("conf/cupsd.conf"), "-s", path("conf/cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000))
            return "cupsd ne démarre pas";
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(m_socket) && waited.elapsed() < 10000 && m_cupsd.state() == QProcess::Running)
            QTest::qWait(100);
        if (!QFileInfo::exists(m_socket))
            return "le planificateur s'est arrêté : " + QString::fromLocal8Bit(m_cupsd.readAll()).trimmed();
        // A raw queue: the backend gets the document as the station made it.
        QString said;
        if (!run("lpadmin", {"-h", m_socket, "-p", "ORIBEL-PDF", "-E", "-v", "garder:" + path("out"), "-m", "raw"},
                 &said) ||
            !run("lpadmin", {"-h", m_socket, "-d", "ORIBEL-PDF"}, &said))
            return "lpadmin : " + said.trimmed();
        return {};
    }

    QStringList pdfs() const { return QDir(m_output).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    static void writeEppSave(const QString& path) {
        Passation visit;
        visit.Sexe = Sexe::Fille;
        visit.Situation = "Seconde";
        test::takeEpp(visit, [](int i) { return i % 5; });
        test::writeSave(path.toStdString(), visit, "02/12/26");
    }

private slots:
    void initTestCase() {
        installFontSubstitutions();
        for (const QString& needed : {Cupsd})
            if (!QFileInfo::exists(needed))
                QSKIP(
                    qPrintable("pas de serveur d'impression à essayer (" + needed +
                               " manque : paquets cups-daemon, cups-client, cups-filters et printer-driver-cups-pdf)"));
        if (QStandardPaths::findExecutable("lpadmin").isEmpty() ||
            QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("lpadmin ou pdftotext manque");
        QVERIFY(m_server.isValid());
        const QString failure = startScheduler();
        if (!failure.isEmpty())
            QSKIP(qPrintable("le planificateur CUPS n'a pas pu démarrer ici : " + failure));
        // Every CUPS call of this process goes to the private scheduler.
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        m_output = path("out");
        m_before = pdfs();
    }

    void cleanupTestCase() {
        for (const QString& made : pdfs())
            if (!m_before.contains(made))
                QFile::remove(QDir(m_output).filePath(made));
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(5000))
                m_cupsd.kill();
        }
    }

    void theStationPrintsAnEppReportOnTheSystemPrinter() {
        test::GuiStation gui;
        // No printer named: the system's default one.
        test::writeFile(gui.path("Site.ini"), "NomSite=CIO de démonstration\nImprimante=\n");
        gui.station->Demarrer(ScreenSize{});
        gui.printer.awaitLookUp();
        QVERIFY2(gui.printer.available(), "the scheduler's default queue is not seen");

        writeEppSave(gui.path("Dupont"));
        test::RecordingProgress progress;
        gui.station->passation.EditionTexte = false;
        QCOMPARE(ProduireSorties(*gui.station, progress, "Dupont").status, SortieStatus::Produite);

        // The queue writes each job as a PDF of its own; both documents of the report arrive.
        QStringList made;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            made.clear();
            for (const QString& file : pdfs())
                if (!m_before.contains(file))
                    made << QDir(m_output).filePath(file);
            if (made.size() >= 2 && !pdfText(made.last()).isEmpty())
                break;
            QTest::qWait(250);
        }
        QVERIFY2(made.size() >= 2, qPrintable("PDF produced: " + made.join(", ")));
        QString text;
        for (const QString& file : made)
            text += pdfText(file);
        QVERIFY2(text.contains("Exploration Personnalit"), qPrintable(text.left(400)));
        QVERIFY2(text.contains("DUPONT"), qPrintable(text.left(400)));
    }

    // Stopped, the scheduler still takes connections but answers nothing: the report is not sent, the
    // station goes on without a printer while the scheduler keeps silent, and finds it again after.
    void aSchedulerThatStopsAnsweringLeavesTheStationWithoutAPrinter() {
        test::GuiStation gui;
        test::writeFile(gui.path("Site.ini"), "NomSite=CIO de démonstration\nImprimante=\n");
        gui.station->Demarrer(ScreenSize{});
        gui.printer.awaitLookUp();
        QVERIFY2(gui.printer.available(), "the scheduler's default queue is not seen");
        writeEppSave(gui.path("Dupont"));

        const auto scheduler = static_cast<pid_t>(m_cupsd.processId());
        QCOMPARE(::kill(scheduler, SIGSTOP), 0);
        auto resume = qScopeGuard([scheduler] { ::kill(scheduler, SIGCONT); });
        test::RecordingProgress progress;
        gui.station->passation.EditionTexte = false;
        QCOMPARE(ProduireSorties(*gui.station, progress, "Dupont").status, SortieStatus::Produite);
        QVERIFY(!gui.printer.available());
        gui.station->VerifierImprimante();
        QVERIFY(!gui.printer.available());

        resume.dismiss();
        QCOMPARE(::kill(scheduler, SIGCONT), 0);
        while (!gui.printer.available()) {
            QTest::qWait(100);
            gui.station->VerifierImprimante();
        }
    }
};

QTEST_MAIN(CupsPrinterTest)
#include "CupsPrinterTest.moc"
