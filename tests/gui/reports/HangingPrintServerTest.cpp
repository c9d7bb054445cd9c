// A print server that accepts connections and never answers (CUPS_SERVER pointing at a socket that only
// listens). The station and oribel-admin's print command run in child processes against it: with the PDF
// printer they must not connect to it nor load the print server's library; with a system printer the
// station's home screen must not wait for it, and both must give up on it and go on without a printer. A
// child frozen by the server is killed and fails its row.
#include "GuiStation.h"
#include "station/Oribel_Page1.h"
#include "station/Rereading.h"
#include "support/EppAnswers.h"
#include "support/RecordingProgress.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace oribel;

namespace {

const char* const StationChild = "--station-enfant";
const std::string NoPrinterMessage = "Vous n'avez pas d'imprimante active sur ce poste\r\n";

// Listens on 127.0.0.1, accepts every connection, reads nothing and answers nothing; counts them.
class HangingPrintServer {
public:
    HangingPrintServer() {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_socket, 64) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_accepting = std::thread([this] { accept(); });
    }
    ~HangingPrintServer() {
        m_stop = true;
        if (m_accepting.joinable())
            m_accepting.join();
        for (int connection : m_connections)
            ::close(connection);
        if (m_socket >= 0)
            ::close(m_socket);
    }

    bool listening() const { return m_port != 0; }
    QString address() const { return "127.0.0.1:" + QString::number(m_port); }
    int connections() const { return m_count; }

private:
    void accept() {
        while (!m_stop) {
            pollfd waiting{m_socket, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            m_connections.push_back(connection); // held open, never read
            ++m_count;
        }
    }

    int m_socket = -1;
    unsigned short m_port = 0;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_count = 0;
    std::vector<int> m_connections;
    std::thread m_accepting;
};

void writeEppSave(const QString& path) {
    Passation visit;
    visit.Sexe = Sexe::Fille;
    visit.Situation = "Seconde";
    test::takeEpp(visit, [](int i) { return i % 5; });
    test::writeSave(path.toStdString(), visit, "02/12/26");
}

// The child: the station on its home screen in a new directory, with `imprimante` in Site.ini; once the
// printer's look-up has answered or given up, the home screen again (the next pupil); then the reports of
// a save printed. It tells what came out, one "key value" line each ("retour-" for the second home screen).
int runStation(const QString& imprimante) {
    installFontSubstitutions();
    test::GuiStation gui;
    test::writeFile(gui.path("Site.ini"),
                    "NomSite=CIO de démonstration\nImprimante=" + imprimante.toStdString() + "\n");
    writeEppSave(gui.path("Dupont"));
    MainWindow& window = gui.open();
    QTextStream out(stdout);
    const auto tell = [&](const QString& prefix) {
        out << prefix << "accueil "
            << (window.home() && window.current() == window.home() && window.home()->isVisible()) << "\n";
        out << prefix << "imprimante " << gui.printer.available() << "\n";
        out << prefix << "recherche " << gui.printer.lookingUp() << "\n";
        for (const test::AskedDialog& asked : gui.dialogs.asked())
            out << prefix << "message " << QString::fromStdString(asked.text).toUtf8().toPercentEncoding() << "\n";
        out.flush();
        gui.dialogs.clear();
    };
    tell("");
    gui.printer.awaitLookUp();
    window.loadHome();
    QCoreApplication::processEvents();
    tell("retour-");

    test::RecordingProgress progress;
    gui.station->passation.EditionTexte = false;
    ProduireSorties(*gui.station, progress, "Dupont");
    out << "pdf " << QDir(gui.path("Impressions")).entryList({"*.pdf"}, QDir::Files).size() << "\n";
    return 0;
}

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// A program run against the server, with the dynamic loader telling every library it loads.
Outcome runAgainst(const HangingPrintServer& server, const QString& program, const QStringList& arguments,
                   const QString& directory) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CUPS_SERVER", server.address());
    environment.insert("LD_DEBUG", "files");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    Outcome outcome;
    // Far beyond the bound on a look-up; the server holds a frozen child for minutes.
    outcome.finished = process.waitForFinished(60000);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished();
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

// Libraries of the print server loaded, as the dynamic loader tells them.
QStringList printServerLibraries(const QString& loaderLog) {
    QStringList loaded;
    for (const QString& line : loaderLog.split('\n'))
        if (line.contains("file=") && line.contains("libcups"))
            loaded << line.trimmed();
    return loaded;
}

QString value(const QString& out, const QString& key) {
    for (const QString& line : out.split('\n'))
        if (line.startsWith(key + " "))
            return line.mid(key.size() + 1);
    return {};
}

QStringList messages(const QString& out, const QString& prefix = {}) {
    QStringList all;
    const QString key = prefix + "message ";
    for (const QString& line : out.split('\n'))
        if (line.startsWith(key))
            all << QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(key.size()).toUtf8()));
    return all;
}

} // namespace

class HangingPrintServerTest : public QObject {
    Q_OBJECT

private:
    HangingPrintServer m_server;

private slots:
    void initTestCase() { QVERIFY2(m_server.listening(), "no socket to listen on 127.0.0.1"); }

    void stationReachesItsHomeScreen_data() {
        QTest::addColumn<QString>("imprimante");
        QTest::newRow("PDF printer") << "PDF";
        QTest::newRow("system default printer") << "";
        QTest::newRow("named system printer") << "Imprimante du couloir";
    }

    void stationReachesItsHomeScreen() {
        QFETCH(QString, imprimante);
        const bool pdf = imprimante == "PDF";
        const int before = m_server.connections();
        const Outcome run =
            runAgainst(m_server, QCoreApplication::applicationFilePath(), {StationChild, imprimante}, QDir::tempPath());
        QVERIFY2(run.finished, "the station froze on the print server");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(value(run.out, "accueil"), QString("1"));
        QCOMPARE(value(run.out, "retour-accueil"), QString("1"));
        if (pdf) {
            QCOMPARE(value(run.out, "imprimante"), QString("1"));
            QCOMPARE(value(run.out, "retour-imprimante"), QString("1"));
            QCOMPARE(value(run.out, "recherche"), QString("0"));
            QCOMPARE(messages(run.out), QStringList());
            QCOMPARE(messages(run.out, "retour-"), QStringList());
            QVERIFY(value(run.out, "pdf").toInt() > 0);
            QCOMPARE(m_server.connections(), before);
            QCOMPARE(printServerLibraries(run.err), QStringList());
        } else {
            // The home screen came up while the server was still asked, nobody told of anything yet.
            QCOMPARE(value(run.out, "recherche"), QString("1"));
            QCOMPARE(value(run.out, "imprimante"), QString("1"));
            QCOMPARE(messages(run.out), QStringList());
            // The server kept silent: from the next pupil on, the station goes on as without a printer.
            QVERIFY(m_server.connections() > before);
            QVERIFY(!printServerLibraries(run.err).isEmpty());
            QCOMPARE(value(run.out, "retour-imprimante"), QString("0"));
            QCOMPARE(messages(run.out, "retour-"), QStringList{QString::fromStdString(NoPrinterMessage)});
            QCOMPARE(value(run.out, "pdf"), QString("0"));
        }
    }

    void adminPrintCommand_data() {
        QTest::addColumn<QString>("imprimante");
        QTest::newRow("PDF printer") << "PDF";
        QTest::newRow("system default printer") << "";
    }

    void adminPrintCommand() {
        QFETCH(QString, imprimante);
        const bool pdf = imprimante == "PDF";
        QTemporaryDir station;
        QVERIFY(station.isValid());
        test::writeLocalIni(station.path().toStdString());
        test::writeFile(station.filePath("Site.ini"),
                        "NomSite=CIO de démonstration\nImprimante=" + imprimante.toStdString() + "\n");
        QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/OribelFrance.etl", station.filePath("ORIBEL.ETL"));
        writeEppSave(station.filePath("Dupont"));
        const int before = m_server.connections();
        const Outcome run = runAgainst(m_server, ORIBEL_ADMIN, {"print", "Dupont"}, station.path());
        QVERIFY2(run.finished, "oribel-admin print froze on the print server");
        const QStringList printed = QDir(station.filePath("Impressions")).entryList({"*.pdf"}, QDir::Files);
        if (pdf) {
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.startsWith("Dupont : imprimé dans "), qPrintable(run.out));
            QVERIFY(!printed.isEmpty());
            QCOMPARE(m_server.connections(), before);
            QCOMPARE(printServerLibraries(run.err), QStringList());
        } else {
            QVERIFY(m_server.connections() > before);
            QVERIFY(!printServerLibraries(run.err).isEmpty());
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.out, QString());
            QVERIFY2(run.err.contains("oribel-admin : Vous n'avez pas d'imprimante connectée\n"), qPrintable(run.err));
            QCOMPARE(printed.size(), 0);
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], StationChild) == 0)
        return runStation(QString::fromLocal8Bit(argv[2]));
    HangingPrintServerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HangingPrintServerTest.moc"
