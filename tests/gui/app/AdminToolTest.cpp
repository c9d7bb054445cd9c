// oribel-admin's tool and commands run in process on a temporary station directory, and the program
// itself run on it as the operator would.
#include "admin/AdminTool.h"
#include "Modules.h"
#include "PdfText.h"
#include "QtPrint.h"
#include "activities/ItemFile.h"
#include "admin/Command.h"
#include "admin/Commands.h"
#include "admin/ConsoleDialogs.h"
#include "admin/NullPrinter.h"
#include "admin/OperatorCodeEntry.h"
#include "admin/SilentProgress.h"
#include "admin/Terminal.h"
#include "station/Clock.h"
#include "station/OperatorCode.h"
#include "station/Passation.h"
#include "station/SiteIdentity.h"
#include "station/Station.h"
#include "storage/FileOps.h"
#include "support/EppAnswers.h"
#include "support/LocalStation.h"
#include "support/UnwritableDirectory.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace oribel;
using namespace oribel::admin;

// Compared strings are shown when they differ.
namespace QTest {
// Checks oribel-admin by its exit code, its two output streams and the files it leaves. Most
// commands run in process: admin() puts the station before the words, calls runAdminTool on string
// streams and returns a Run; program() starts the real executable with the station as current
// directory. init gives each test and data row a new temporary station with two saves, Martin and
// Durand, and a file that is no save. Messages are compared in UTF-8, station files as
// Windows-1252 bytes. This specialisation serves QCOMPARE, which frees the returned copy with
// delete[], hence qstrdup.
template <> char* toString(const std::string& text) {
    return qstrdup(text.c_str());
}
} // namespace QTest

namespace {

void writeFile(const QString& path, const std::string& bytes) {
    test::writeBytes(path.toStdString(), bytes);
}

std::string readFile(const QString& path) {
    return test::readBytes(path.toStdString());
}

// The help as printed: its head, the lines of each command, its tail.
const std::string UsageHead = "Usage : oribel-admin [--station DOSSIER] COMMANDE [ARGUMENTS...]\n"
                              "\n"
                              "Outil de l'opérateur d'une station ORIBEL. Il travaille dans le dossier de la station\n"
                              "(le dossier courant, ou celui donné par --station), qui contient Oribel.Ini.\n"
                              "\n"
                              "Commandes :\n";
// The help is kept in one piece per command so that a test can check their order. Descriptions
// start after 30 characters, and the lines that continue them are indented by as many.
const std::string UsageList =
    "  list                        écrit le nom de chaque sauvegarde du dossier des résultats, une par ligne,\n"
    "                              puis WORIBEL.SOS et WORIBELS.SOS s'ils existent\n";
const std::string UsageExportText =
    "  export-text NOM...          écrit les comptes rendus de chaque sauvegarde NOM du dossier des\n"
    "                              résultats dans le fichier texte NOM (en majuscules).txt de ce dossier,\n"
    "                              en remplaçant le fichier précédent de ce nom\n";
const std::string UsagePrint =
    "  print [--simplified] NOM... imprime les comptes rendus de chaque sauvegarde NOM sur l'imprimante\n"
    "                              de Site.ini (--simplified : édition simplifiée du module EPP)\n";
const std::string UsageOperatorCode =
    "  code-operateur              demande un code (tapé deux fois sans être affiché sur un terminal, sinon la\n"
    "                              première ligne de l'entrée standard) et affiche la ligne CodeOperateur=\n"
    "                              à mettre dans Site.ini (le code haché, jamais en clair)\n";
const std::string UsageInit =
    "  init [--code]               écrit Oribel.Ini comme le premier lancement de la station, s'il n'existe pas\n"
    "                              (--code : demande aussi le code opérateur, comme code-operateur, et écrit\n"
    "                              sa ligne CodeOperateur= dans Site.ini)\n";
// The command with its option takes 32 characters, more than the column allows, so one blank
// follows it and the description starts after 33. The continuation lines stay at 30.
const std::string UsageBuildNorms =
    "  build-norms [--malgre-erreurs] construit Etalon.par dans le dossier de la station à partir\n"
    "                              de Resultat.par du dossier commun, en remplaçant l'étalonnage précédent ;\n"
    "                              quand des fiches abîmées ont été ignorées, Etalon.par est laissé tel quel\n"
    "                              (code de sortie 1), sauf avec --malgre-erreurs\n";
const std::string UsageSatisfaction =
    "  satisfaction [FILTRES]      compte les taux de satisfaction de Resultat.par (dossier commun) et écrit\n"
    "                              le titre, puis le texte du message de la station ; FILTRES : --sex F|G\n"
    "                              (filles, garçons), --level 3|S|T|N (3ème, seconde, 1ère et terminale,\n"
    "                              non scolarisés) ; sans filtre, toute la population\n";
const std::string UsageEarRanking =
    "  ear-ranking [FILTRES]       classe les activités de l'EAR le plus souvent jugées très intéressantes\n"
    "                              dans Resultat.par (dossier commun) et écrit le titre, puis le texte du\n"
    "                              message de la station ; FILTRES comme pour satisfaction\n";
const std::string UsageExportRecords =
    "  export-records --csv CSV    écrit dans le fichier CSV une ligne par enregistrement de Resultat.par\n"
    "                              et de Resultat.pa5 (dossier commun), en remplaçant CSV : séparateur\n"
    "                              point-virgule et UTF-8 avec BOM, pour un tableur (--rfc4180 : virgule,\n"
    "                              sans BOM) ; --par FICHIER (--pa5 FICHIER) : toutes les fiches de la série\n"
    "                              principale (junior), fichiers des postes compris, en un seul fichier de fiches\n";
const std::string UsageTail = "\n"
                              "NOM est une sauvegarde nommée, WORIBEL.SOS ou WORIBELS.SOS.\n"
                              "\n"
                              "Options :\n"
                              "  --station DOSSIER   dossier de la station\n"
                              "  --help              affiche cette aide\n";

// Dialogs that keep the messages they are given.
class RecordingDialogs : public Dialogs {
public:
    // Answers Ok whatever buttons are offered, and keeps the text without title or icon. A test
    // that needs No or Cancel cannot use this class as it stands.
    DialogAnswer message(const std::string& text, const std::string&, MessageIcon, MessageButtons) override {
        messages.push_back(text);
        return DialogAnswer::Ok;
    }
    // No value, which is how a dialog tells that nothing was entered; an empty string would be an
    // entry.
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> secret(const std::string&, const std::string&) override { return std::nullopt; }
    std::vector<std::string> messages;
};

// A terminal on which the operator types these lines, in turn; past them, the end of the input.
class ScriptedTerminal : public Terminal {
public:
    explicit ScriptedTerminal(std::vector<std::optional<std::string>> typed) : m_typed(std::move(typed)) {}
    // The prompt is recorded before the script is looked at, so prompts also counts a question
    // that got the end of the input for an answer.
    std::optional<std::string> readHidden(std::string_view prompt) override {
        prompts.emplace_back(prompt);
        if (m_next >= m_typed.size())
            return std::nullopt;
        // A scripted entry may itself be empty of value: that is the end of input at a chosen
        // place, as opposed to running out of lines.
        return m_typed[m_next++];
    }
    std::vector<std::string> prompts;

private:
    std::vector<std::optional<std::string>> m_typed;
    std::size_t m_next = 0;
};

// "<fin>" in a list of typed lines stands for the end of the input (Ctrl+D).
std::vector<std::optional<std::string>> typedLines(const QStringList& lines) {
    // "" and "<fin>" differ: the first is the Enter key on an empty line, the second is no line at
    // all.
    std::vector<std::optional<std::string>> typed;
    for (const QString& line : lines)
        typed.push_back(line == "<fin>" ? std::nullopt : std::optional(line.toStdString()));
    return typed;
}

// The value of CodeOperateur= in Site.ini, and the file without that line.
std::pair<std::string, std::string> splitCodeLine(const std::string& site) {
    // Looks for the exact spelling the tool writes. An old line such as "codeoperateur = ancien"
    // is not found here; left behind by mistake, it would show up in the second value and fail the
    // comparison of the other lines.
    const std::size_t start = site.find("CodeOperateur=");
    if (start == std::string::npos)
        return {};
    const std::size_t end = site.find('\n', start);
    // The line is taken with its end, so that removing it leaves no blank line. A last line
    // without an end runs to the end of the text.
    const std::string line = site.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
    // 14 is the length of "CodeOperateur=". From
    // "NomSite=CIO\r\nCodeOperateur=x\r\nImprimante=PDF\r\n" come "x" and
    // "NomSite=CIO\r\nImprimante=PDF\r\n".
    std::string value = line.substr(14);
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return {value, site.substr(0, start) + site.substr(start + line.size())};
}

} // namespace

class AdminToolTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init can replace it: the assignment destroys the previous
    // QTemporaryDir, which removes its directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives as long as the test object, and is handed to the child processes as their runtime
    // directory.
    QTemporaryDir m_runtime;
    // Given to the in-process runs. The program started by program() does not receive it, so its
    // tests must not rely on this date.
    FixedClock m_clock{Date{2026, 12, 15}, TimeOfDay{10, 30, 0}};

    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::string station() const { return m_dir->path().toStdString(); }
    // "{station}" in an argument or an expected text stands for the station directory.
    std::string expand(const QString& text) const {
        // replace changes the string it is called on, hence the copy of the argument. A text
        // without "{station}" comes back unchanged, so expand can be applied to whole lists of
        // arguments.
        return QString(text).replace("{station}", m_dir->path()).toStdString();
    }

    struct Run {
        int exitCode;
        std::string out;
        std::string err;
    };
    // The tool on these arguments, after --station and the station directory unless told otherwise, with
    // `input` on its standard input.
    Run admin(const QStringList& arguments, bool inStation = true, const std::string& input = {},
              Terminal* terminal = nullptr) {
        // The first word stands for the program name, as in main.
        std::vector<std::string> words{"oribel-admin"};
        if (inStation)
            words.insert(words.end(), {"--station", station()});
        for (const QString& argument : arguments)
            words.push_back(expand(argument));
        // The pointers are taken once the list of words is complete. Adding a word later could
        // move the strings and leave argv pointing at freed memory.
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        // argv ends with a null pointer, as the language promises to main; the count passed below
        // leaves it out.
        argv.push_back(nullptr);
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        // With a null terminal the code is read from `in`; with a terminal given, `in` must stay
        // unread, which a test proves by putting another code there.
        const int exitCode = runAdminTool(static_cast<int>(words.size()), argv.data(), in, out, err, m_clock, terminal);
        return {exitCode, out.str(), err.str()};
    }

    // Site.ini is written without AdresseEnvoi and without CodeOperateur=, which the tests of the
    // norms and of the code rely on.
    void writeSite(const std::string& imprimante) {
        writeFile(path("Site.ini"),
                  "NomSite=CIO de démonstration\nAdresseSite=1 rue des Écoles\nImprimante=" + imprimante + "\n");
    }

    // A finished EPP visit saved under this name. The answers run 0, 1, 2, 3, 4 and start over, so
    // the same scores come out at each run; the date given here is the one the report quotes.
    void writeEppSave(const QString& name, const char* sexe) {
        Passation visit;
        visit.Sexe = Sexe::depuisCode(sexe);
        visit.Situation = "3ème";
        visit.Appreciation = "1";
        test::takeEpp(visit, [](int i) { return i % 5; });
        test::writeSave(path(name).toStdString(), visit, "02/12/26");
    }

    // QDir compares name patterns without regard to case unless told otherwise, so "oribel.ini"
    // also finds Oribel.Ini. The names themselves come back as spelt on disk, which the tests
    // compare. A missing directory gives an empty list.
    QStringList files(const QString& directory, const QStringList& patterns) const {
        return QDir(path(directory)).entryList(patterns, QDir::Files, QDir::Name);
    }

    // The text of the PDF files of the station's printer.
    QString pdfText(const QStringList& pdfs) const {
        // The texts are joined in the order of the list, so a test that cares about one document
        // passes a list of one.
        QString text;
        for (const QString& pdf : pdfs)
            text += test::pdfText(path("Impressions/" + pdf));
        return text;
    }

    // The PDF file of the station's printer named in the line "NAME : imprimé dans FILE"; empty when the
    // line is not such a line or the file is none of them.
    QString printedPdf(const std::string& line, const std::string& name) const {
        // The line must carry the name as typed, the station's printing folder and a .pdf ending.
        // The file part is then looked up among the names in that folder, so a line naming a
        // document that was not written gives an empty string too.
        const std::string start = name + " : imprimé dans " + path("Impressions/").toStdString();
        if (!line.starts_with(start) || !line.ends_with(".pdf"))
            return {};
        const QString file = QString::fromStdString(line.substr(start.size()));
        return files("Impressions", {"*.pdf"}).contains(file) ? file : QString();
    }

    // A record of the main series: its first line, then its EPP, EVP and EAR lines (Windows-1252).
    static std::string record(const std::string& first, const std::string& epp = {}, const std::string& evp = {},
                              const std::string& ear = {}) {
        // A record is four lines even when modules are missing: record("ORIBEL;F;00;Seconde;1")
        // gives the first line followed by three empty ones. The tests of damaged records depend
        // on this count by writing fewer lines by hand.
        return first + "\r\n" + epp + "\r\n" + evp + "\r\n" + ear + "\r\n";
    }
    // Satisfaction by population: girls 1 2 3 5 and one without, boys 1 4 5.
    const std::string SatisfactionRecords = record("ORIBEL;F;00;3\xE8me;1") + record("ORIBEL;F;00;3\xE8me;2") +
                                            record("ORIBEL;F;00;Seconde;3") + record("ORIBEL;G;00;3\xE8me;1") +
                                            record("ORIBEL;G;00;Terminal;4") + record("ORIBEL;G;00;Non;5") +
                                            record("ORIBEL;F;00;Non;") + record("ORIBEL;F;00;Terminal;5");

    // split gives at least one element, so last() has something to look at. One trailing empty
    // element is removed, the one after the final line end; a blank line before it is kept. An
    // empty text gives an empty list.
    static QStringList lines(const std::string& text) {
        QStringList all = QString::fromStdString(text).split('\n');
        if (all.last().isEmpty())
            all.removeLast();
        return all;
    }

    // The program in the station directory as current directory, without --station and without a display.
    Run program(const QStringList& arguments, const QByteArray& input = {}) {
        // Unlike admin(), this covers main itself, the real streams and the current directory.
        // Arguments are not expanded here, so "{station}" must not be used in them.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these variables gone the program cannot lean on the display of the machine that
        // runs the tests.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        // Without a runtime directory Qt complains on standard error.
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir->path());
        process.start(ORIBEL_ADMIN, arguments);
        process.write(input);
        // Closing the channel gives the program an end of input; a command that reads on would
        // otherwise wait until the time limit.
        process.closeWriteChannel();
        // One minute at most. qFatal ends the whole test program, since no exit code could be
        // reported.
        if (!process.waitForFinished(60000))
            qFatal("oribel-admin did not finish");
        // A program ended by a signal gives -1, which none of the expected exit codes equals.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
    }

    // The station's files and what they hold, hidden files included, to tell that nothing changed.
    QMap<QString, QByteArray> stationContent() const {
        // Looks at the top level alone: a directory is recorded by its name with empty bytes, and
        // a change inside it goes unseen. QDir::System is needed for pipes, devices and broken
        // links to be listed.
        QMap<QString, QByteArray> content;
        for (const QFileInfo& entry :
             QDir(m_dir->path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            // A link is recorded by its target and not followed, so replacing a link by a file
            // shows up even when the contents agree.
            QByteArray bytes = entry.isSymLink() ? "-> " + entry.symLinkTarget().toUtf8() : QByteArray();
            // Pipes and devices are kept by name without being opened: opening a pipe that has no
            // writer would block the test.
            if (!entry.isSymLink() && entry.isFile()) {
                QFile file(entry.filePath());
                bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
            }
            content.insert(entry.fileName(), bytes);
        }
        return content;
    }

    // Two patterns for the hidden names of temporaries. Hidden files are left out by QDir unless
    // asked for.
    QStringList temporaries() const {
        return QDir(m_dir->path()).entryList({".*oribel-tmp*", ".*.tmp-*"}, QDir::Files | QDir::Hidden);
    }

    // What an export killed while writing `target` leaves: its partly written temporary, named by a process
    // of this host that is gone.
    static void leaveTemporaryOfAKilledExport(const QString& target) {
        // The child shares this process's code, so it uses FileReplacement just as an export does,
        // without starting a program.
        const pid_t child = ::fork();
        if (child == 0) {
            // Half a mebibyte is written (1 << 19 = 524,288 bytes) and the replacement is not
            // completed. The exit code tells the parent whether the temporary was begun and
            // written.
            std::optional<FileReplacement> replacement = FileReplacement::begin(target.toStdString());
            const bool written = replacement && replacement->write(std::string(std::size_t{1} << 19, 'x'));
            ::_exit(written ? 0 : 1); // killed: no destructor removes the temporary
        }
        // The wait matters beyond the exit code: until a finished child has been waited for, its
        // number still belongs to a process, and the temporary would not look abandoned.
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Records enough for an export that lasts well past its first written bytes.
    void writeManyRecords(int count) {
        // One record takes 118 bytes: 20 for its first line, then 38, 18 and 42 for the three
        // modules, line ends included. 100,000 of them make 11.8 MB. The size is reserved up front
        // so that the string does not grow step by step.
        std::string bytes;
        const std::string one = record("ORIBEL;F;00;3\xE8me;1", "17 05 00 28 10 11 12 13 14 15 16 15 ",
                                       " 4 5 4 4 3 3 3 2", " 0 4 3 2 1 0 4 3 2 1 0 4 3 2 1 0 4 3 2 1");
        bytes.reserve(one.size() * static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            bytes += one;
        writeFile(path("Resultat.par"), bytes);
    }

private slots:
    // In this process the print command prints itself; the program hands it to oribel-admin-print.
    void initTestCase() { admin::installerImpressionQt(); }

    // Runs before each test and each data row. The directory comes first because the helpers below
    // write into it. Tests that need no Oribel.Ini or no Site.ini remove the one written here.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        test::writeLocalIni(station());
        writeSite("PDF");
        // The norms are stored under another name than in the source data; the reports compare the
        // pupil with them.
        QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/OribelFrance.etl", path("ORIBEL.ETL"));
        writeEppSave("Martin", "F");
        writeEppSave("Durand", "G");
        writeFile(path("notes"), "pas une sauvegarde\r\n");
    }

    // The text is pinned from both ends. Between export-text and code-operateur the test asks just
    // for the lines of print, so another command may stand there without breaking it; one added
    // elsewhere needs its own piece.
    void helpListsTheCommandsInColumns() {
        const std::string text = usage();
        QVERIFY2(text.starts_with(UsageHead + UsageList + UsageExportText), text.c_str());
        QVERIFY2(text.find(UsagePrint) != std::string::npos, text.c_str());
        QVERIFY2(text.ends_with(UsageOperatorCode + UsageInit + UsageBuildNorms + UsageSatisfaction + UsageEarRanking +
                                UsageExportRecords + UsageTail),
                 text.c_str());
    }

    // Help that was asked for is a result: output stream, code 0. Help shown because no command
    // was given is an error: error stream, code 2. The third row has a valid command before
    // --help, and the fourth an empty station after it; in both the help wins.
    void helpGoesToItsStream_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("onOutput");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << true;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << true;
        QTest::newRow("--help after a command") << QStringList{"export-text", "Martin", "--help"} << 0 << true;
        QTest::newRow("--help before a bad station") << QStringList{"-h", "--station", ""} << 0 << true;
        QTest::newRow("no command") << QStringList{} << 2 << false;
        QTest::newRow("only a station") << QStringList{"--station", "{station}"} << 2 << false;
    }
    void helpGoesToItsStream() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, onOutput);
        // The station is not added by admin(), since several rows test the absence or the place of
        // --station.
        const Run run = admin(arguments, false);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, onOutput ? usage() : "");
        QCOMPARE(run.err, onOutput ? "" : usage());
        // "export-text Martin --help" must have stopped at the help: no report may exist.
        QVERIFY(files("", {"*.txt", "*.TXT"}).isEmpty());
    }

    // The rows are grouped by what is checked first. Words are judged before the station, so
    // several rows name a directory that does not exist and still expect the message about the
    // words.
    void usageErrorsAreToldOnTheErrorStream_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        const QString noDirectory = "oribel-admin : --station attend un dossier.\n";
        // %1 is filled by arg for each row, while {station} stays in the text until expand
        // replaces it in the test, where the temporary directory of that row is known.
        const QString notAStation = "oribel-admin : pas de fichier Oribel.Ini dans {station}/%1 : ce n'est pas un "
                                    "dossier de station.\n";
        QTest::newRow("empty station") << QStringList{"--station", "", "export-text", "Martin"} << noDirectory;
        QTest::newRow("station without directory") << QStringList{"export-text", "Martin", "--station"} << noDirectory;
        QTest::newRow("unknown command")
            << QStringList{"--station", "{station}", "list-all", "Martin"}
            << "oribel-admin : commande inconnue : list-all\nTapez oribel-admin --help pour la liste des commandes.\n";
        // An option placed before its command is itself taken for the command: --simplified
        // belongs after print.
        QTest::newRow("option of print as the command")
            << QStringList{"--station", "{station}", "--simplified", "print", "Durand"}
            << "oribel-admin : commande inconnue : --simplified\nTapez oribel-admin --help pour la liste des "
               "commandes.\n";
        QTest::newRow("export-text without names")
            << QStringList{"--station", "{station}", "export-text"}
            << "oribel-admin : export-text attend au moins un nom de sauvegarde.\n";
        QTest::newRow("print with only its option") << QStringList{"--station", "{station}", "print", "--simplified"}
                                                    << "oribel-admin : print attend au moins un nom de sauvegarde.\n";
        QTest::newRow("export-text asks for names before the station")
            << QStringList{"--station", "{station}/absent", "export-text"}
            << "oribel-admin : export-text attend au moins un nom de sauvegarde.\n";
        QTest::newRow("print asks for names before the station")
            << QStringList{"--station", "{station}/absent", "print"}
            << "oribel-admin : print attend au moins un nom de sauvegarde.\n";
        // A station folder that is not there, or no folder, is told as such.
        QTest::newRow("export-text in a missing directory")
            << QStringList{"--station", "{station}/absent", "export-text", "Martin"}
            << "oribel-admin : le dossier {station}/absent n'existe pas.\n";
        // The path is given with a final slash and told without it.
        QTest::newRow("list in a missing directory") << QStringList{"--station", "{station}/absent/", "list"}
                                                     << "oribel-admin : le dossier {station}/absent n'existe pas.\n";
        QTest::newRow("build-norms on a file") << QStringList{"--station", "{station}/notes", "build-norms"}
                                               << "oribel-admin : {station}/notes n'est pas un dossier.\n";
        QTest::newRow("a station named with dot steps")
            << QStringList{"--station", "{station}/./Impressions/../Impressions/.", "list"}
            << notAStation.arg("Impressions");
        QTest::newRow("export-text in a directory without Oribel.Ini")
            << QStringList{"--station", "{station}/Impressions", "export-text", "Martin"}
            << notAStation.arg("Impressions");
        QTest::newRow("print in a directory without Oribel.Ini")
            << QStringList{"--station", "{station}/Impressions", "print", "Martin"} << notAStation.arg("Impressions");
        // The statistics commands check their words before the station.
        const QString sex = "oribel-admin : %1 : --sex attend F (filles) ou G (garçons)%2\n";
        const QString level = "oribel-admin : %1 : --level attend 3 (3ème), S (seconde), T (1ère et terminale) ou N "
                              "(non scolarisés)%2\n";
        QTest::newRow("--sex without a value")
            << QStringList{"--station", "{station}/absent", "satisfaction", "--sex"} << sex.arg("satisfaction", ".");
        QTest::newRow("--sex X") << QStringList{"--station", "{station}", "satisfaction", "--sex", "X"}
                                 << sex.arg("satisfaction", ", pas « X ».");
        // The word after --sex is its value even when it looks like an option, so "--level" is
        // quoted in the message as a wrong value.
        QTest::newRow("--sex followed by --level")
            << QStringList{"--station", "{station}", "ear-ranking", "--sex", "--level", "3"}
            << sex.arg("ear-ranking", ", pas « --level ».");
        QTest::newRow("--level 4") << QStringList{"--station", "{station}", "satisfaction", "--level", "4"}
                                   << level.arg("satisfaction", ", pas « 4 ».");
        QTest::newRow("--level ST") << QStringList{"--station", "{station}", "ear-ranking", "--level", "ST"}
                                    << level.arg("ear-ranking", ", pas « ST ».");
        QTest::newRow("--sex twice") << QStringList{"--station", "{station}", "ear-ranking", "--sex", "F", "--sex", "G"}
                                     << "oribel-admin : ear-ranking : --sex est donné deux fois.\n";
        QTest::newRow("a value without its option") << QStringList{"--station", "{station}", "satisfaction", "F"}
                                                    << "oribel-admin : satisfaction : argument inconnu : F\n";
        QTest::newRow("satisfaction in a directory without Oribel.Ini")
            << QStringList{"--station", "{station}/Impressions", "satisfaction", "--sex", "F"}
            << notAStation.arg("Impressions");
        QTest::newRow("build-norms with an argument") << QStringList{"--station", "{station}", "build-norms", "now"}
                                                      << "oribel-admin : build-norms : argument inconnu : now\n";
        // One message serves for a missing option, a missing or empty name, and a name too many:
        // seven rows share it in effect, down to --rfc4180 given alone.
        const QString csv = "oribel-admin : export-records attend --csv suivi du nom du fichier CSV.\n";
        QTest::newRow("export-records alone") << QStringList{"--station", "{station}", "export-records"} << csv;
        QTest::newRow("--csv without a name")
            << QStringList{"--station", "{station}", "export-records", "--csv"} << csv;
        QTest::newRow("--csv with an empty name")
            << QStringList{"--station", "{station}", "export-records", "--csv", ""} << csv;
        QTest::newRow("a name without --csv")
            << QStringList{"--station", "{station}", "export-records", "out.csv"} << csv;
        QTest::newRow("two names") << QStringList{"--station", "{station}", "export-records", "--csv", "a.csv", "b.csv"}
                                   << csv;
        QTest::newRow("--rfc4180 alone") << QStringList{"--station", "{station}", "export-records", "--rfc4180"} << csv;
        QTest::newRow("--rfc4180 with --par")
            << QStringList{"--station", "{station}", "export-records", "--par", "envoi.par", "--rfc4180"}
            << "oribel-admin : export-records : --rfc4180 ne vaut que pour --csv.\n";
    }
    void usageErrorsAreToldOnTheErrorStream() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        // The directory must be there for the rows that name it: they are about a directory that
        // exists and lacks Oribel.Ini, not about a missing one.
        QDir(m_dir->path()).mkdir("Impressions");
        const Run run = admin(arguments, false);
        // The message is compared before the exit code, so that a failure shows what the tool
        // said.
        QCOMPARE(run.err, expand(err));
        QCOMPARE(run.out, "");
        QCOMPARE(run.exitCode, 2);
        // A refused command leaves nothing behind: no report, no printed document, no export and
        // no norms.
        QVERIFY(files("", {"*.txt", "*.TXT"}).isEmpty());
        QVERIFY(files("Impressions", {"*"}).isEmpty());
        QVERIFY(files("", {"*.csv", "Etalon.par"}).isEmpty());
    }

    // Élodie stands between Durand and Martin. A comparison of bytes would put it last, since the
    // first byte of É in UTF-8 is above the letters of ASCII. The visit in progress is listed
    // after the named saves, as "Woribel.sos", and "notes" is left out because of its content.
    void listPrintsTheSavesOfTheReReadingWindow() {
        writeEppSave("Élodie", "F");
        writeEppSave("WORIBEL.SOS", "F");
        writeFile(path("Martin.txt"), "WORIBEL;F;00;Seconde;14/05/22;2\r\n"); // an extension: no save
        const Run run = admin({"list"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, std::string("Durand\nÉlodie\nMartin\nWoribel.sos\n"));
        QCOMPARE(run.err, std::string());

        // list refuses an extra word with code 2 and prints nothing, instead of taking it for a
        // filter.
        const Run extra = admin({"list", "Martin"});
        QCOMPARE(extra.exitCode, 2);
        QCOMPARE(extra.err, std::string("oribel-admin : list n'attend aucun argument.\n"));
        QVERIFY(extra.out.empty());
    }

    // Saves whose names hold dots or invisible characters are listed, one per line; what cannot be read
    // is named on the error stream.
    void listShowsEverySaveWhateverItsName() {
        writeEppSave("M. Léa", "F");
        writeEppSave("Dupont J.P", "G");
        writeEppSave("bip\x07", "G");
        writeEppSave("kiosque", "G"); // named like the activities file: no save
        // A link to itself can be listed but not opened. The readable saves are still printed, and
        // the exit code is 1 because the list is incomplete.
        QVERIFY(QFile::link(path("Boucle"), path("Boucle")));
        const Run run = admin({"list"});
        // The control character is written as the four characters \x07, so that a name cannot
        // disturb the terminal or the one-per-line form.
        QCOMPARE(run.out, std::string("bip\\x07\nDupont J.P\nDurand\nM. Léa\nMartin\n"));
        QCOMPARE(run.err, std::string("oribel-admin : Boucle ne peut pas être lu : vérifiez qu'il est accessible.\n"));
        QCOMPARE(run.exitCode, 1);

        for (const char* name : {"M. Léa", "Dupont J.P", "bip\x07", "Martin", "Durand", "Boucle"})
            QVERIFY(QFile::remove(path(name)));
        // With the saves and the link gone, "kiosque" and "notes" remain and neither is listed.
        // Finding nothing is told on the error stream, yet it is no failure: code 0 and an empty
        // output.
        const Run none = admin({"list"});
        QCOMPARE(none.out, std::string());
        QCOMPARE(none.err, std::string("oribel-admin : Aucune sauvegarde\n"));
        QCOMPARE(none.exitCode, 0);
    }

    // Four names, two of them good. The tool goes on after a name it cannot use, tells it, and
    // returns 1 because something was missed. The save is found as "durand" although it is called
    // Durand, and the output line repeats the name as it was typed.
    void exportTextWritesOneFilePerSaveAndTellsTheOthers() {
        writeFile(path("MARTIN.TXT"), "ancien\r\n");
        const Run run = admin({"export-text", "Martin", "notes", "absent", "durand"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, "Martin : " + station() + "/MARTIN.txt\ndurand : " + station() + "/DURAND.txt\n");
        QCOMPARE(run.err, "oribel-admin : " + std::string("notes n'est pas une sauvegarde de Oribel sous Windows") +
                              "\noribel-admin : absent : aucune sauvegarde de ce nom dans " + station() + "/\n");
        // The new report takes the save's name in capitals; the earlier one, spelt otherwise, is gone.
        QCOMPARE(files("", {"*.txt", "*.TXT"}), (QStringList{"DURAND.txt", "MARTIN.txt"}));
        const std::string martin = readFile(path("MARTIN.txt"));
        QVERIFY(martin.find("ancien") == std::string::npos);
        QVERIFY(martin.find("Questionnaire Oribel de MARTIN pass\xE9 le 02/12/26") != std::string::npos);
        // The literal is cut after \xE9 because a hexadecimal escape takes as many hexadecimal
        // digits as follow, and the next letter, e, is one of them.
        QVERIFY(martin.find("Vous \xEAtes compar\xE9"
                            "e \xE0") != std::string::npos);
        QVERIFY(readFile(path("DURAND.txt")).find("Questionnaire Oribel de DURAND") != std::string::npos);
        // Reports of saves are no visit: nothing is recorded, and nothing printed.
        QVERIFY(!QFile::exists(path("Resultat.par")));
        QVERIFY(!QFile::exists(path("Impressions")));
    }

    void exportTextSucceedsOnlyWhenEverySaveWentOut_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // No printer is needed, and none is asked for.
        QTest::newRow("saves") << QStringList{"Martin", "Durand"} << 0
                               << "Martin : {station}/MARTIN.txt\nDurand : {station}/DURAND.txt\n"
                               << "";
        // --simplified means something to print alone. Here it is looked up as a save, not found,
        // and the next name is still exported.
        QTest::newRow("--simplified is a name for export-text")
            << QStringList{"--simplified", "Martin"} << 1 << "Martin : {station}/MARTIN.txt\n"
            << "oribel-admin : --simplified : aucune sauvegarde de ce nom dans {station}/\n";
    }
    void exportTextSucceedsOnlyWhenEverySaveWentOut() {
        QFETCH(QStringList, names);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = admin(QStringList{"export-text"} + names);
        QCOMPARE(run.out, expand(out));
        QCOMPARE(run.err, expand(err));
        QCOMPARE(run.exitCode, exitCode);
    }

    void exportTextTellsAFileItCouldNotWriteAndGoesOn() {
        // A directory in the way of MARTIN.txt.
        QVERIFY(QDir(m_dir->path()).mkpath("MARTIN.txt/dedans"));
        // The directory holds another one, so it cannot be swapped for a file. Durand, named after
        // the failing save, must still be written.
        const Run run = admin({"export-text", "Martin", "Durand"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, "Durand : " + station() + "/DURAND.txt\n");
        QVERIFY2(run.err.starts_with("oribel-admin : Impossible d'écrire le fichier " + station() + "/MARTIN.txt"),
                 run.err.c_str());
        // One line end means one message: the failure is told once and not again by another layer.
        QCOMPARE(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }

    // A link under the report's name is never followed; a folder that forbids replacing keeps the earlier
    // report whole, however often the export is tried, and the export fails.
    void exportTextNeverGoesThroughALinkAndKeepsTheEarlierReport() {
        // The link leads out of the station, to a file whose bytes would change if the export
        // wrote through it.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("cible.txt");
        writeFile(target, "à garder\r\n");
        writeFile(path("Durand.TXT"), "rapport précédent\r\n");
        QVERIFY(QFile::link(target, path("DURAND.txt")));
        const Run linked = admin({"export-text", "Durand"});
        QCOMPARE(linked.out, "");
        QCOMPARE(linked.err, "oribel-admin : Impossible d'écrire le fichier " + station() +
                                 "/DURAND.txt : c'est un lien symbolique, qui n'est pas suivi.\n");
        QCOMPARE(linked.exitCode, 1);
        QCOMPARE(readFile(target), std::string("à garder\r\n"));
        // The report under the other spelling also survives, so earlier spellings may be cleared
        // away only once the new report is in place.
        QCOMPARE(readFile(path("Durand.TXT")), std::string("rapport précédent\r\n"));

        QVERIFY(QFile::remove(path("DURAND.txt")));
        // Taken after the link is removed and before the folder is locked, so it shows the station
        // as both attempts must leave it.
        const QMap<QString, QByteArray> before = stationContent();
        // Keeps the folder unwritable for as long as the object lives, here to the end of the
        // test. When the lock cannot be put in place the test is skipped, as it would prove
        // nothing.
        const test::UnwritableDirectory locked(station());
        if (!locked.failure().empty())
            QSKIP(locked.failure().c_str());
        // The second attempt shows that the first left nothing behind, neither a temporary nor a
        // half-removed report.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Run forbidden = admin({"export-text", "Durand"});
            QCOMPARE(forbidden.out, "");
            QCOMPARE(forbidden.err, "oribel-admin : Impossible d'écrire le fichier " + station() + "/DURAND.txt.\n");
            QCOMPARE(forbidden.exitCode, 1);
            QCOMPARE(stationContent(), before);
        }
    }

    // A save named like one of the station's files is refused: its report would replace that file.
    void savesNamedLikeStationFilesAreNeitherExportedNorPrinted_data() {
        // Two commands times seven names give fourteen rows. The report of a save called kiosque
        // would be KIOSQUE.txt, and replacing the earlier spellings of that name would take the
        // activities file with it.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        for (const char* command : {"export-text", "print"})
            for (const char* name : {"kiosque", "Autodoc", "Metiers", "ORIBEL", "Site", "Etalon", "Resultat"})
                QTest::addRow("%s %s", command, name) << command << name;
    }
    void savesNamedLikeStationFilesAreNeitherExportedNorPrinted() {
        QFETCH(QString, command);
        QFETCH(QString, name);
        for (const char* file : {"kiosque.txt", "Autodoc.txt", "Metiers.txt"})
            QVERIFY(QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/" + file, path(file)));
        // The save itself has no extension, so "Site" or "ORIBEL" can lie beside Site.ini and
        // ORIBEL.ETL without touching them.
        writeEppSave(name, "F");
        const QMap<QString, QByteArray> before = stationContent();
        const Run run = admin({command, name});
        QCOMPARE(run.out, "");
        QCOMPARE(run.err, "oribel-admin : " + name.toStdString() +
                              " porte le nom d'un fichier de la station : ce n'est pas une sauvegarde.\n");
        // Printing such a save would replace no file, but it is refused in the same words: the
        // name is what decides, not the command.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(stationContent(), before);
    }

    // Each edition is recognised by a text of its own, and the other edition's text must be
    // absent. The third row shows that the option may follow the name.
    void printWritesThePdfsOfTheEdition_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("severalDocuments");
        QTest::addColumn<QString>("inLast");
        QTest::addColumn<QString>("nowhere");
        // The complete edition: the results, then the answers as a document of their own.
        QTest::newRow("complete") << QStringList{"print", "Durand"} << true << "Oribel - Epp (page 3)"
                                  << "Lisez attentivement les pages de commentaires";
        // The simplified one: one document listing the answers by number.
        QTest::newRow("simplified") << QStringList{"print", "--simplified", "Durand"} << false
                                    << "Lisez attentivement les pages de commentaires"
                                    << "Oribel - Epp (page 3)";
        QTest::newRow("simplified, option last")
            << QStringList{"print", "Durand", "--simplified"} << false << "Question(s) N° : "
            << "Oribel - Epp (page 3)";
    }
    void printWritesThePdfsOfTheEdition() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, severalDocuments);
        QFETCH(QString, inLast);
        QFETCH(QString, nowhere);
        const Run run = admin(arguments);
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        const QStringList pdfs = files("Impressions", {"*.pdf"});
        // The number of documents in the complete edition is left open, as long as there is more
        // than one.
        QCOMPARE(pdfs.size() > 1, severalDocuments);
        // A line names each document, in the order they were printed, which is the order of their names.
        QStringList named;
        // A line that does not name an existing document adds an empty string, which makes the
        // comparison with the folder fail. The folder's list is sorted by name, so equality also
        // checks the printing order.
        for (const QString& line : lines(run.out))
            named << printedPdf(line.toStdString(), "Durand");
        QCOMPARE(named, pdfs);
        QVERIFY2(pdfText({named.last()}).contains(inLast), qPrintable(pdfText({named.last()})));
        QVERIFY2(pdfText({named.first()}).contains("Questionnaire de DURAND"), qPrintable(pdfText({named.first()})));
        const QString text = pdfText(files("Impressions", {"*.pdf"}));
        QVERIFY2(text.contains("ORIBEL EPP - Résultats de l'Exploration Personnalité Professionnelle"),
                 qPrintable(text.left(2000)));
        QVERIFY(text.contains("Questionnaire de DURAND"));
        QVERIFY(text.contains("Vous êtes comparé à"));
        QVERIFY2(!text.contains(nowhere), qPrintable(text));
    }

    // A junior save keeps its EPP5 scores and counters, not its answers: both channels report it.
    void juniorSaveGivesTheEpp5Report() {
        // Written by hand as a junior save, whose first word is WORIBELS where the main series has
        // WORIBEL. Modules not taken are still there as empty lines.
        writeFile(path("Lea"), "WORIBELS;F;00;Segpa;02/12/26;1\r\n 05 12 07\r\n 10 11 12 03 04 05\r\n\r\n\r\n\r\n");
        const Run exported = admin({"export-text", "Lea"});
        QCOMPARE(exported.err, "");
        QCOMPARE(exported.exitCode, 0);
        const std::string text = readFile(path("LEA.txt"));
        QVERIFY(text.find("ORIBEL - EPP5 - R\xE9sultats de l'Exploration Personnalit\xE9 Professionnelle") !=
                std::string::npos);
        QVERIFY(text.find("Oui vraiment :") != std::string::npos);
        // Checks an absence: the report must not announce answers when the save has none to show.
        // The printed form is checked the same way below, by the missing continuation page.
        QVERIFY(text.find("Vous avez r\xE9pondu") == std::string::npos); // no answers in a junior save

        const Run printed = admin({"print", "Lea"});
        QCOMPARE(printed.err, "");
        QCOMPARE(printed.exitCode, 0);
        const QString pdf = pdfText(files("Impressions", {"*.pdf"}));
        QVERIFY2(pdf.contains("ORIBEL - EPP5 - Résultats de l'Exploration Personnalité Professionnelle"),
                 qPrintable(pdf.left(2000)));
        QVERIFY2(pdf.contains("Questionnaire de LEA"), qPrintable(pdf.left(400)));
        QVERIFY(!pdf.contains("Oribel - Epp5 (Suite)"));
    }

    // The printing counterpart of the mixed list of names: two saves printed, two names refused,
    // code 1. The simplified edition makes one document per save, hence exactly two files for two
    // lines.
    void printTellsEachSave() {
        const Run run = admin({"print", "--simplified", "Martin", "notes", "absent", "Durand"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(files("Impressions", {"*.pdf"}).size(), 2);
        const QStringList printed = lines(run.out);
        // The size is compared before the list is indexed; a failed comparison leaves the test, so
        // printed[1] is not read from a shorter list.
        QCOMPARE(printed.size(), 2);
        const QString martin = printedPdf(printed[0].toStdString(), "Martin");
        const QString durand = printedPdf(printed[1].toStdString(), "Durand");
        QVERIFY2(martin.contains("MARTIN") && durand.contains("DURAND"), run.out.c_str());
        QCOMPARE(run.err, "oribel-admin : " + std::string("notes n'est pas une sauvegarde de Oribel sous Windows") +
                              "\noribel-admin : absent : aucune sauvegarde de ce nom dans " + station() + "/\n");
    }

    void printWithoutThePrinterOfSiteIniPrintsNothing() {
        // A printer name that matches no printer. The command stops before creating the printing
        // folder, which tells this case from a printing that failed halfway.
        writeSite("Imprimante du couloir");
        const Run run = admin({"print", "Durand"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, "");
        QCOMPARE(run.err, "oribel-admin : Vous n'avez pas d'imprimante connectée\n");
        QVERIFY(!QFile::exists(path("Impressions")));
    }

    // The line for Site.ini holds a salted hash of the code typed, which the station accepts.
    void operatorCodeGivesTheLineOfSiteIni_data() {
        // The code is the first line without its end, be it LF, CR LF or none; blanks and accents
        // inside it belong to the code. What follows the first line is not read as part of it.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("code");
        QTest::newRow("line") << "Tilleuls 2026\n"
                              << "Tilleuls 2026";
        QTest::newRow("CR LF") << "1234\r\n"
                               << "1234";
        QTest::newRow("no end of line") << "1234"
                                        << "1234";
        QTest::newRow("first line only") << "1234\n5678\n"
                                         << "1234";
        QTest::newRow("accents") << "Clé été\n"
                                 << "Clé été";
    }
    void operatorCodeGivesTheLineOfSiteIni() {
        QFETCH(QString, input);
        QFETCH(QString, code);
        const Run run = admin({"code-operateur"}, true, input.toStdString());
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        // Two fixed-length fields in hexadecimal: 32 digits for the 16 bytes of salt and 64 digits
        // for the 32 bytes that SHA-256 gives. The end anchor and the \n leave no room for a
        // second line.
        const QRegularExpression form(R"(^CodeOperateur=pbkdf2-sha256\$100000\$[0-9a-f]{32}\$[0-9a-f]{64}\n$)");
        QVERIFY2(form.match(QString::fromStdString(run.out)).hasMatch(), run.out.c_str());
        // The line goes through the parser of Site.ini before it is checked, as it would after the
        // operator has pasted it.
        const std::string stored = parseSiteIdentity("NomSite=CIO\n" + run.out).CodeOperateur;
        QVERIFY(codeOperateurCorrect(stored, code.toStdString()));
        QVERIFY(!codeOperateurCorrect(stored, code.toStdString() + "x"));
        // Typing the stored text itself must fail: someone who reads Site.ini does not thereby
        // know the code.
        QVERIFY(!codeOperateurCorrect(stored, stored));
        // Another salt each time.
        QVERIFY(admin({"code-operateur"}, true, input.toStdString()).out != run.out);
        // Nothing is written in the station directory.
        QCOMPARE(readFile(path("Site.ini")).find("CodeOperateur"), std::string::npos);
    }

    // An empty first line is refused even if a later line holds a code. The last row gives the
    // code as an argument, which is refused although the standard input holds a good one:
    // arguments can be seen in the list of processes.
    void operatorCodeRefusesAnEmptyCode_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("err");
        const QString empty = "oribel-admin : code-operateur : le code est vide.\n";
        QTest::newRow("nothing") << QStringList{"code-operateur"} << "" << empty;
        QTest::newRow("empty line") << QStringList{"code-operateur"} << "\n1234\n" << empty;
        QTest::newRow("CR LF") << QStringList{"code-operateur"} << "\r\n" << empty;
        QTest::newRow("code as an argument")
            << QStringList{"code-operateur", "1234"} << "1234\n"
            << "oribel-admin : code-operateur ne prend pas d'argument : le code se tape sur l'entrée standard.\n";
    }
    void operatorCodeRefusesAnEmptyCode() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(QString, err);
        const Run run = admin(arguments, true, input.toStdString());
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, "");
        QCOMPARE(run.err, err.toStdString());
    }

    // The line is still given, but a Site.ini that already has a code line, or one the station could
    // not trust, is pointed out before the pasted line locks the operator keys.
    void operatorCodeWarnsWhatWouldLockTheKeys_data() {
        // In each row the hash is printed as usual and the warning comes on the error stream, so
        // the output can still be pasted or redirected.
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("err");
        const QString already = "oribel-admin : Site.ini a déjà une ligne CodeOperateur= : remplacez-la par celle-ci, "
                                "une seconde ligne bloquerait les touches de l'opérateur.\n";
        QTest::newRow("a code") << "NomSite=CIO\nCodeOperateur=1234\n" << already;
        // Neither the small letters nor the blank before the sign, nor the missing value, keeps
        // this from counting as a line of the code.
        QTest::newRow("an empty line") << "NomSite=CIO\ncodeoperateur =\n" << already;
        QTest::newRow("two lines")
            << "CodeOperateur=1234\nCodeOperateur=\n"
            << "oribel-admin : Site.ini contient plusieurs lignes CodeOperateur= : les touches de l'opérateur "
               "restent bloquées. Gardez-en une seule, puis relancez ORIBEL.\n";
        // "/" is a mark for the test below, which then makes a directory in place of the file.
        QTest::newRow("a folder") << "/"
                                  << "oribel-admin : Site.ini n'est pas un fichier ordinaire : les touches de "
                                     "l'opérateur restent bloquées. Faites-en un fichier texte de moins de 1 Mo "
                                     "lisible par la station, puis relancez ORIBEL.\n";
        // With CR as the sole line end the text is refused as unreadable, rather than taken for
        // one long line that hides the code.
        QTest::newRow("CR-only line ends")
            << "NomSite=CIO\rCodeOperateur=1234\r"
            << "oribel-admin : Site.ini ne peut pas être lu : les touches de l'opérateur restent bloquées. Faites-en "
               "un fichier texte de moins de 1 Mo lisible par la station, puis relancez ORIBEL.\n";
    }
    void operatorCodeWarnsWhatWouldLockTheKeys() {
        QFETCH(QString, site);
        QFETCH(QString, err);
        QVERIFY(QFile::remove(path("Site.ini")));
        // The directory is spelt site.INI, so the check must look for Site.ini without regard to
        // case as the station does.
        if (site == "/")
            QVERIFY(QDir(m_dir->path()).mkdir("site.INI"));
        else
            writeFile(path("Site.ini"), site.toStdString());
        const Run run = admin({"code-operateur"}, true, "1234\n");
        // The warnings do not change the exit code: the line asked for was given.
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.starts_with("CodeOperateur=pbkdf2-sha256$"), run.out.c_str());
        QCOMPARE(run.err, err.toStdString());
    }

    // On a terminal the code is typed twice without echo, as a password is; the standard input is not read
    // past the terminal.
    void operatorCodeOnATerminalIsTypedTwice_data() {
        // The number of prompts tells where the dialogue stopped. An empty code is refused at the
        // first prompt, without asking for the confirmation; an empty or missing confirmation
        // counts as a different code, after two prompts.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QString>("err");
        const QString differ = "oribel-admin : code-operateur : les deux codes tapés diffèrent.\n";
        const QString empty = "oribel-admin : code-operateur : le code est vide.\n";
        QTest::newRow("the same twice") << QStringList{"Tilleuls 2026", "Tilleuls 2026"} << 2 << "";
        QTest::newRow("accents") << QStringList{"Clé été", "Clé été"} << 2 << "";
        QTest::newRow("two codes") << QStringList{"1234", "1243"} << 2 << differ;
        QTest::newRow("case differs") << QStringList{"abcd", "ABCD"} << 2 << differ;
        QTest::newRow("confirmation left empty") << QStringList{"1234", ""} << 2 << differ;
        QTest::newRow("end of input at the confirmation") << QStringList{"1234", "<fin>"} << 2 << differ;
        QTest::newRow("empty code") << QStringList{"", ""} << 1 << empty;
        QTest::newRow("end of input") << QStringList{"<fin>"} << 1 << empty;
    }
    void operatorCodeOnATerminalIsTypedTwice() {
        QFETCH(QStringList, typed);
        QFETCH(int, prompts);
        QFETCH(QString, err);
        ScriptedTerminal terminal(typedLines(typed));
        // The standard input carries "5678" while the terminal gives another code. The last check
        // of this test proves that 5678 was not the code hashed.
        const Run run = admin({"code-operateur"}, true, "5678\n", &terminal);
        const std::vector<std::string> asked{std::string(PromptCode), std::string(PromptConfirmation)};
        // Compares the prompts shown with the beginning of the expected pair: one prompt for a
        // refusal at once, two otherwise.
        QCOMPARE(terminal.prompts, std::vector<std::string>(asked.begin(), asked.begin() + prompts));
        QCOMPARE(run.err, err.toStdString());
        if (!err.isEmpty()) {
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.out, "");
            return;
        }
        QCOMPARE(run.exitCode, 0);
        const std::string stored = parseSiteIdentity(run.out).CodeOperateur;
        QVERIFY2(run.out == "CodeOperateur=" + stored + "\n" && stored.starts_with("pbkdf2-sha256$"), run.out.c_str());
        QVERIFY(codeOperateurCorrect(stored, typed[0].toStdString()));
        QVERIFY(!codeOperateurCorrect(stored, "5678"));
    }

    // init makes a prepared directory a station: the Oribel.Ini of a first start, which every command then
    // accepts and after which the station sees no first start.
    void initWritesTheOribelIniOfAFirstStart() {
        // init has made a complete station, so the file is removed to get back to a directory that
        // the tool does not yet accept. The following list proves it with code 2.
        QVERIFY(QFile::remove(path("Oribel.Ini")));
        QCOMPARE(admin({"list"}).exitCode, 2);
        const Run run = admin({"init"});
        QCOMPARE(run.err, "");
        QCOMPARE(run.out, "Écrit : Oribel.Ini\n");
        QCOMPARE(run.exitCode, 0);
        const std::string written = readFile(path("Oribel.Ini"));
        QCOMPARE(admin({"list"}).exitCode, 0);

        // The station's own first start, on the screen oribel-admin gives its station, writes the same bytes.
        const std::filesystem::path directory = std::filesystem::canonical(station());
        RecordingDialogs dialogs;
        NullPrinter printer;
        // First a start on the file written by init: the station must neither see a first start
        // nor rewrite the file.
        Station started(directory, m_clock, dialogs, printer, modulesStation());
        started.Demarrer(ScreenSize{});
        QVERIFY(!started.PremierLancement);
        QCOMPARE(readFile(path("Oribel.Ini")), written);
        // Then a true first start, on the same directory without the file. Both ways must give the
        // same bytes, so a change to what the station writes has to reach init too.
        QVERIFY(QFile::remove(path("Oribel.Ini")));
        Station first(directory, m_clock, dialogs, printer, modulesStation());
        first.Demarrer(ScreenSize{});
        QVERIFY(first.PremierLancement);
        QCOMPARE(readFile(path("Oribel.Ini")), written);
        QCOMPARE(std::count(written.begin(), written.end(), '\n'), 11);
        // The directory stands on two successive lines, once for the results and once for the
        // common files. It is the canonical path, since the temporary directory may itself be
        // reached through a link.
        QVERIFY2(written.find("\r\n" + directory.string() + "\r\n" + directory.string() + "\r\n") != std::string::npos,
                 written.c_str());
    }

    // The directory is named as the station names its own (no "." or "..", links followed), and an
    // Oribel.Ini present under any case is kept.
    void initKeepsOribelIniAndNamesTheDirectoryAsTheStationDoes_data() {
        // An existing file is recognised whatever its case and keeps its content and its spelling.
        // In the last two rows the station is named by a roundabout path that must not end up in
        // the file.
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("out");
        QTest::newRow("present") << "Oribel.Ini"
                                 << "{station}"
                                 << "Gardé : Oribel.Ini (déjà présent)\n";
        QTest::newRow("present in capitals") << "ORIBEL.INI"
                                             << "{station}"
                                             << "Gardé : Oribel.Ini (déjà présent)\n";
        QTest::newRow("dot and dot-dot") << ""
                                         << "{station}/./Impressions/.."
                                         << "Écrit : Oribel.Ini\n";
        QTest::newRow("link") << ""
                              << "{station}/lien"
                              << "Écrit : Oribel.Ini\n";
    }
    void initKeepsOribelIniAndNamesTheDirectoryAsTheStationDoes() {
        QFETCH(QString, present);
        QFETCH(QString, station);
        QFETCH(QString, out);
        QVERIFY(QFile::remove(path("Oribel.Ini")));
        // Needed for the row that goes through Impressions and back: a path cannot pass through a
        // directory that does not exist. The link made next points from inside the station to the
        // station itself.
        QVERIFY(QDir(m_dir->path()).mkdir("Impressions"));
        QVERIFY(QFile::link(m_dir->path(), path("lien")));
        if (!present.isEmpty())
            writeFile(path(present), "Arial\r\n");
        // admin() is told not to add a station, since each row names it in its own way.
        const Run run = admin({"--station", station, "init"}, false);
        QCOMPARE(run.err, "");
        QCOMPARE(run.out, out.toStdString());
        QCOMPARE(run.exitCode, 0);
        // The pattern matches both spellings, so the comparison also proves that no second file
        // was written beside ORIBEL.INI.
        QCOMPARE(files("", {"oribel.ini"}), present.isEmpty() ? QStringList{"Oribel.Ini"} : QStringList{present});
        if (!present.isEmpty()) {
            QCOMPARE(readFile(path(present)), "Arial\r\n");
            return;
        }
        // Lines 5 and 6, the results and common directories.
        const std::string own = std::filesystem::canonical(this->station()).string();
        const std::string written = readFile(path("Oribel.Ini"));
        QVERIFY2(written.starts_with("Arial\r\n 9 \r\n 0 \r\n 0 \r\n" + own + "\r\n" + own + "\r\n"), written.c_str());
    }

    // init is the one command that accepts a directory without Oribel.Ini, but it does not create
    // the directory, and it rejects words it does not know. Each of these is a usage error, code
    // 2, and no Oribel.Ini appears.
    void initRefusesWhatItCannotDo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown argument") << QStringList{"--station", "{station}", "init", "--force"} << 2
                                          << "oribel-admin : init : argument inconnu : --force\n";
        QTest::newRow("missing directory") << QStringList{"--station", "{station}/absent", "init"} << 2
                                           << "oribel-admin : le dossier {station}/absent n'existe pas.\n";
        QTest::newRow("a file") << QStringList{"--station", "{station}/notes", "init"} << 2
                                << "oribel-admin : {station}/notes n'est pas un dossier.\n";
    }
    void initRefusesWhatItCannotDo() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        QVERIFY(QFile::remove(path("Oribel.Ini")));
        const Run run = admin(arguments, false);
        QCOMPARE(run.err, expand(err));
        QCOMPARE(run.out, "");
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(!QFile::exists(path("Oribel.Ini")));
    }

    // init --code asks for the code as code-operateur does and sets its line in Site.ini, in place of the
    // one there; the other lines stay as the operator wrote them.
    void initWithCodeSetsTheLineOfSiteIni_data() {
        // The rows cross the two ways of typing with the states of Site.ini: without a code, with
        // an old one, and missing. In the third row the old line has small letters and blanks, and
        // must be replaced and not doubled, as a second line would lock the keys.
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("onATerminal");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("others"); // Site.ini after, without the line of the code
        const QString site = "NomSite=CIO des Tilleuls\r\nImprimante=PDF\r\n";
        QTest::newRow("piped, no code yet") << site << false << "1234" << site;
        QTest::newRow("terminal, no code yet") << site << true << "Clé été" << site;
        QTest::newRow("terminal, a code to replace") << "NomSite=CIO\r\ncodeoperateur = ancien\r\nImprimante=PDF\r\n"
                                                     << true << "nouveau"
                                                     << "NomSite=CIO\r\nImprimante=PDF\r\n";
        // With no Site.ini before, the file written holds the line of the code and nothing else,
        // so the rest is empty.
        QTest::newRow("no Site.ini") << "" << true << "1234"
                                     << "";
    }
    void initWithCodeSetsTheLineOfSiteIni() {
        QFETCH(QString, site);
        QFETCH(bool, onATerminal);
        QFETCH(QString, code);
        QFETCH(QString, others);
        QVERIFY(QFile::remove(path("Oribel.Ini")));
        QVERIFY(QFile::remove(path("Site.ini")));
        if (!site.isEmpty())
            writeFile(path("Site.ini"), site.toStdString());
        // Scripted in both cases but handed over only for a terminal; in the piped rows its
        // prompts must stay at zero, and the code is given once, without confirmation.
        ScriptedTerminal terminal(typedLines({code, code}));
        const Run run = admin({"init", "--code"}, true, onATerminal ? "" : code.toStdString() + "\n",
                              onATerminal ? &terminal : nullptr);
        QCOMPARE(run.err, "");
        QCOMPARE(run.out, "Écrit : Oribel.Ini\nÉcrit : CodeOperateur= dans Site.ini\n");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(terminal.prompts.size(), onATerminal ? 2u : 0u);
        const auto [stored, rest] = splitCodeLine(readFile(path("Site.ini")));
        QVERIFY(codeOperateurCorrect(stored, code.toStdString()));
        QVERIFY(stored.starts_with("pbkdf2-sha256$"));
        // The station's own parser must find the same value as the plain text search: the line is
        // where the station reads it.
        QCOMPARE(parseSiteIdentity(readFile(path("Site.ini"))).CodeOperateur, stored);
        QCOMPARE(rest, others.toStdString());
    }

    // A refused code leaves Site.ini as it was; Oribel.Ini, written first, stays.
    void initWithARefusedCodeLeavesSiteIni() {
        QVERIFY(QFile::remove(path("Oribel.Ini")));
        const std::string site = readFile(path("Site.ini"));
        // One digit differs between the two entries. The error names init, not code-operateur,
        // although the same question is asked.
        ScriptedTerminal terminal(typedLines({"1234", "1235"}));
        const Run run = admin({"init", "--code"}, true, "", &terminal);
        QCOMPARE(run.err, "oribel-admin : init : les deux codes tapés diffèrent.\n");
        QCOMPARE(run.out, "Écrit : Oribel.Ini\n");
        // The code is 2 even though Oribel.Ini was written: the run did part of its work. Running
        // it again finds the file present and can still set the code.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(readFile(path("Site.ini")), site);
        QVERIFY(QFile::exists(path("Oribel.Ini")));
    }

    // Satisfaction: the title on the first line, the text of the message right below it.
    void satisfactionPrintsTheTitleThenTheText() {
        // Of the eight records seven give a rate: 1 twice, 2, 3 and 4 once, 5 twice. The shares
        // are taken of 7, so 2/7 is 28.6 % and 1/7 is 14.3 %; rounded one by one, they add up to
        // 100.1. The record without a rate is not in the total.
        writeFile(path("Resultat.par"), SatisfactionRecords);
        const Run run = admin({"satisfaction"});
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, std::string("Taux de satisfaction : Filles et garçons  de toute la population\n"
                                      "    Très satisfait :  2 soit  28.6 %\n"
                                      "    Satisfait        :  1 soit  14.3 %\n"
                                      "    Sans plus       :  1 soit  14.3 %\n"
                                      "    Peu satisfait  :  1 soit  14.3 %\n"
                                      "    Non satisfait  :  2 soit  28.6 %\n"
                                      "\n"
                                      "   Total              :  7\n"));
    }

    // The totals come from the same eight records. Girls gave 1, 2, 3 and 5, hence 4; boys gave 1,
    // 4 and 5, hence 3. Leaving out an option leaves that side unfiltered, and the order of the
    // two options does not matter.
    void satisfactionCountsThePopulationOfItsOptions_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("last");
        QTest::newRow("girls") << QStringList{"--sex", "F"} << "Filles  de toute la population"
                               << "   Total              :  4";
        QTest::newRow("boys") << QStringList{"--sex", "G"} << "Garçons  de toute la population"
                              << "   Total              :  3";
        // Three records carry 3ème: two girls and a boy.
        QTest::newRow("3ème") << QStringList{"--level", "3"} << "Filles et garçons  des élèves de 3ème"
                              << "   Total              :  3";
        QTest::newRow("seconde") << QStringList{"--level", "S"} << "Filles et garçons  des élèves de seconde"
                                 << "   Total              :  1";
        QTest::newRow("girls of terminale, level first")
            << QStringList{"--level", "T", "--sex", "F"} << "Filles  des élèves de 1ère et terminale"
            << "   Total              :  1";
        // The values of the options are accepted in small letters; the one boy of terminale is
        // found with "g" and "t".
        QTest::newRow("small letters") << QStringList{"--sex", "g", "--level", "t"}
                                       << "Garçons  des élèves de 1ère et terminale"
                                       << "   Total              :  1";
        QTest::newRow("boys not at school")
            << QStringList{"--sex", "G", "--level", "N"} << "Garçons  des non scolarisés"
            << "   Total              :  1";
        // The only girl not at school gave no satisfaction.
        QTest::newRow("nobody") << QStringList{"--sex", "F", "--level", "N"} << "Filles  des non scolarisés"
                                << "     Effectif nul          ";
    }
    void satisfactionCountsThePopulationOfItsOptions() {
        QFETCH(QStringList, options);
        QFETCH(QString, title);
        QFETCH(QString, last);
        writeFile(path("Resultat.par"), SatisfactionRecords);
        const Run run = admin(QStringList{"satisfaction"} + options);
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        // The title and the last line are enough here, as the lines between them are compared in
        // full by the test without options.
        const QStringList printed = lines(run.out);
        QCOMPARE(printed.first(), "Taux de satisfaction : " + title);
        QCOMPARE(printed.last(), last);
    }

    // The ranking names the activities of the station's item file, the most often very interesting first.
    void earRankingListsTheActivitiesByTheirCount_data() {
        // Activities are numbered from 0 in the order of the item file. Only ratings of 4 count.
        // Over the three records with ratings, activities 0 and 4 have three, activity 1 two, and
        // activities 2 and 3 one each; equal counts keep the order of the file.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("activities");
        QTest::newRow("everybody") << QStringList{} << " Filles et garçons  de toute la population"
                                   << QList<int>{3, 3, 2, 1, 1} << QList<int>{0, 4, 1, 2, 3};
        QTest::newRow("girls") << QStringList{"--sex", "F"} << " Filles  de toute la population" << QList<int>{2, 2, 1}
                               << QList<int>{0, 4, 1};
        QTest::newRow("boys of 3ème") << QStringList{"--level", "3", "--sex", "G"} << " Garçons  des élèves de 3ème"
                                      << QList<int>{1, 1, 1, 1, 1} << QList<int>{0, 1, 2, 3, 4};
        // The one record of this population has no EAR ratings, so nothing but the title is
        // printed.
        QTest::newRow("nobody") << QStringList{"--level", "N"} << " Filles et garçons  des non scolarisés"
                                << QList<int>{} << QList<int>{};
    }
    void earRankingListsTheActivitiesByTheirCount() {
        QFETCH(QStringList, options);
        QFETCH(QString, title);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, activities);
        // The ranking prints the texts of the activities, so it needs the item file, which init
        // does not install.
        QVERIFY(QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/kiosque.txt", path("kiosque.txt")));
        // The expected texts are read with the station's own loader instead of being copied here,
        // so the test follows the demonstration file when its wording changes.
        const std::vector<ItemActivite> items = chargerActivites(path("kiosque.txt").toStdString()).items;
        QVERIFY(items.size() >= 5);
        writeFile(path("Resultat.par"), record("ORIBEL;F;00;Seconde;1", "", "", " 4 4 0 0 4 3") +
                                            record("ORIBEL;F;00;3\xE8me;2", "", "", " 4 0 0 0 4") +
                                            record("ORIBEL;G;00;3\xE8me;2", "", "", " 4 4 4 4 4 0 0") +
                                            record("ORIBEL;F;00;Non;3"));
        // Built line by line: the title, then a blank, the count, a blank and the text of the
        // activity. With empty lists the title stands alone.
        std::string expected = title.toStdString() + "\n";
        for (qsizetype i = 0; i < counts.size(); ++i)
            expected +=
                " " + std::to_string(counts[i]) + " " + items[static_cast<std::size_t>(activities[i])].texte + "\n";
        const Run run = admin(QStringList{"ear-ranking"} + options);
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }

    // The closing message; then the records read, the pupils of each population with the notes of the
    // building screen, and the file written; beyond 100 records, the invitation to send the file to
    // AdresseEnvoi.
    void buildNormsWritesEtalonParAndTellsTheEnd_data() {
        // The three rows stand on both sides of the two limits: 99 pupils bring the warning of a
        // very small number, 100 bring neither message, 101 bring the invitation to send the file.
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("out");
        const QString end = "   Fin de travail, cliquez sur OK     \n";
        // The girls of collège took the EPP (one record without a sex counts nowhere); nobody took the EVP.
        const QString none = " : 0 (aucun élève : limites de la population précédente)\n";
        // arg fills the lowest numbered place first: the records read for %1, the girls for %2.
        // {station} stays until expand. A population without pupils is told in other words for the
        // first six lines, whose limits come from the population before, than for the six of the
        // EVP.
        const QString counts = "\nEnregistrements lus : %1\n"
                               "Élèves comptés par population :\n"
                               "  GAR43 — garçons, élèves de collège (local)" +
                               none + "  GARSPT — garçons, élèves de lycée (local)" + none +
                               "  FIL43 — filles, élèves de collège (local) : %2\n"
                               "  FILSPT — filles, élèves de lycée (local)" +
                               none + "  FILNON — filles, non scolarisés (local)" + none +
                               "  GARNON — garçons, non scolarisés (local)" + none +
                               "  GAR43VALEUR — garçons, élèves de collège : 0 (aucun élève)\n"
                               "  GARSPTVALEUR — garçons, élèves de lycée : 0 (aucun élève)\n"
                               "  FIL43VALEUR — filles, élèves de collège : 0 (aucun élève)\n"
                               "  FILSPTVALEUR — filles, élèves de lycée : 0 (aucun élève)\n"
                               "  FILNONVALEUR — filles, non scolarisées : 0 (aucun élève)\n"
                               "  GARNONVALEUR — garçons, non scolarisés : 0 (aucun élève)\n"
                               "Étalonnage écrit dans {station}/Etalon.par\n";
        QTest::newRow("99") << 99
                            << "   Effectif très faible     \n   Les étalonnages créés n'ont pas grand sens.    \n\n" +
                                   end + counts.arg(100).arg("99 (effectif faible)");
        // 101 records are read here and no invitation follows, so the limit is on the pupils
        // counted, which are 100, and not on the lines read.
        QTest::newRow("100") << 100 << end + counts.arg(101).arg(100);
        QTest::newRow("101") << 101
                             << end + counts.arg(102).arg(101) +
                                    "\nPour amméliorer l'étalonnage national, merci d'envoyer votre fichier "
                                    "RESULTAT.PAR à\n\nCIO Oribel, 1 rue des Lilas\n";
    }
    void buildNormsWritesEtalonParAndTellsTheEnd() {
        QFETCH(int, records);
        QFETCH(QString, out);
        writeFile(path("Site.ini"), "NomSite=CIO\nImprimante=PDF\nAdresseEnvoi=CIO Oribel, 1 rue des Lilas\n");
        writeFile(path("Etalon.par"), "ancien\r\n");
        // The first record has no sex. It is read but falls into no population, which makes the
        // number read one more than the number counted in each row.
        std::string bytes = record("ORIBEL;;00;3\xE8me;1", "17 05 00 28 10 11 12 13 14 15 16 15 ");
        for (int i = 0; i < records; ++i)
            bytes += record("ORIBEL;F;00;3\xE8me;1", "17 05 00 28 10 11 12 13 14 15 16 15 ");
        writeFile(path("Resultat.par"), bytes);
        const Run run = admin({"build-norms"});
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expand(out));
        const std::string norms = readFile(path("Etalon.par"));
        // The file of norms names each population with its number of pupils, in Windows-1252,
        // unlike the UTF-8 of the output.
        const std::string girls =
            "FIL43, " + std::to_string(records) + " filles, \xE9l\xE8ves de coll\xE8ge (local)\r\n";
        QVERIFY2(norms.find(girls) != std::string::npos, norms.c_str());
        // The pattern has a star at both ends, so a copy or a temporary of Etalon.par left behind
        // would appear too.
        QCOMPARE(QDir(m_dir->path()).entryList({"*Etalon.par*"}, QDir::Files | QDir::Hidden),
                 QStringList{"Etalon.par"});
    }

    // Without records nothing is built or exported, and what was there stays.
    void statisticsCommandsNeedAReadableResultatPar_data() {
        // Two ways of having no readable Resultat.par, with messages of their own. export-records
        // without --par looks for both series, hence its different words; it also tells that the
        // destination was not written.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("err");
        // A missing file is told as missing; only one that is there is told unreadable.
        for (const bool directory : {false, true}) {
            const char* how = directory ? "a directory" : "missing";
            const QString err = directory ? "oribel-admin : Impossible de lire le fichier {station}/Resultat.par.\n"
                                          : "oribel-admin : Le fichier {station}/Resultat.par n'existe pas.\n";
            QTest::addRow("build-norms, %s", how) << QStringList{"build-norms"} << directory << err;
            QTest::addRow("satisfaction, %s", how) << QStringList{"satisfaction", "--sex", "F"} << directory << err;
            QTest::addRow("ear-ranking, %s", how) << QStringList{"ear-ranking"} << directory << err;
        }
        QTest::newRow("export-records, missing")
            << QStringList{"export-records", "--csv", "{station}/out.csv"} << false
            << "oribel-admin : ni Resultat.par ni Resultat.pa5 dans {station}/ : rien à exporter.\n";
        QTest::newRow("export-records, a directory")
            << QStringList{"export-records", "--csv", "{station}/out.csv"} << true
            << "oribel-admin : Impossible de lire le fichier {station}/Resultat.par : {station}/out.csv n'est pas "
               "écrit.\n";
        QTest::newRow("export-records --par, missing")
            << QStringList{"export-records", "--par", "{station}/out.csv"} << false
            << "oribel-admin : ni Resultat.par ni fichier de poste dans {station}/ : rien à exporter.\n";
    }
    void statisticsCommandsNeedAReadableResultatPar() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, directory);
        QFETCH(QString, err);
        // A directory under the file's name is there yet cannot be read as a file, even by root,
        // which a change of permissions would not ensure.
        if (directory)
            QVERIFY(QDir(m_dir->path()).mkdir("Resultat.par"));
        // Both possible results exist beforehand with known bytes, so that a command which
        // truncates its destination before reading the records is caught.
        writeFile(path("Etalon.par"), "ancien\r\n");
        writeFile(path("out.csv"), "ancien\r\n");
        const Run run = admin(arguments);
        QCOMPARE(run.err, expand(err));
        QCOMPARE(run.out, "");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(readFile(path("Etalon.par")), std::string("ancien\r\n"));
        QCOMPARE(readFile(path("out.csv")), std::string("ancien\r\n"));
        QCOMPARE(QDir(m_dir->path()).entryList({".*tmp*"}, QDir::Files | QDir::Hidden), QStringList{});
    }

    void buildNormsKeepsTheOldNormsWhenItCannotWrite() {
        writeFile(path("Resultat.par"), record("ORIBEL;F;00;3\xE8me;1", "17 05 00 28 10 11 12 13 14 15 16 15 "));
        // The directory in the way is not empty, so it cannot be replaced by a file. The run must
        // fail at the last step, print none of its counts and leave the directory with what it
        // holds.
        QVERIFY(QDir(m_dir->path()).mkpath("Etalon.par/dedans"));
        const Run run = admin({"build-norms"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, "");
        QCOMPARE(run.err, "oribel-admin : Impossible d'écrire le fichier " + station() +
                              "/Etalon.par : l'étalonnage précédent est conservé.\n");
        QVERIFY(QDir(path("Etalon.par/dedans")).exists());
    }

    // Both series of the common directory, one row per record, decoded to UTF-8.
    void exportRecordsWritesBothSeriesOfTheCommonDirectory() {
        QTemporaryDir common;
        // From here the station's common directory is elsewhere, and the records must be read
        // there.
        test::writeLocalIni(station(), {.commonDirectory = common.path().toStdString() + "/"});
        writeFile(common.filePath("Resultat.par"),
                  record("ORIBEL;F;00;3\xE8me;1", "17 05 00 28 10 11 12 13 14 15 16 15 ", " 4 5 4 4 3 3 3 2", " 0 4") +
                      record("ORIBEL;G;00;Apprenti, \"CFA\";", "01 02 03 04 05 06 07 08 09 10 11 12 13 "));
        writeFile(common.filePath("Resultat.pa5"), "ORIBELS;F;00;Segpa;2\r\n 05 12 07 10 11 12\r\n\r\n\r\n");
        // A decoy: its word Seconde must not be found in the CSV, which shows that the station's
        // own directory was not read.
        writeFile(path("Resultat.par"), record("ORIBEL;F;00;Seconde;1")); // not the common one
        const Run run = admin({"export-records", "--csv", "{station}/records.csv"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, station() + "/records.csv : 2 enregistrement(s) de Resultat.par, 1 de Resultat.pa5\n");
        // The second record has 13 EPP values for 12 columns. The last one is dropped, so that the
        // following modules stay in their columns, and the record is counted once in the message.
        QCOMPARE(run.err, std::string("oribel-admin : 1 enregistrement(s) ont plus de valeurs qu'un module n'a de "
                                      "colonnes : les valeurs en trop ne sont pas exportées.\n"));
        // For a French spreadsheet: a byte-order mark, semicolons, the situation in words beside its code.
        const std::string csv = readFile(path("records.csv"));
        QVERIFY2(csv.starts_with("\xEF\xBB\xBFserie;sexe;famille;situation;situation_en_clair;satisfaction;EPP1;"),
                 csv.c_str());
        QVERIFY2(csv.find("\r\nprincipale;F;43;3ème;Vous êtes en collège et vous pensez suivre des études;1;17;05;00;"
                          "28;10;11;12;13;14;15;16;15;4;5;4;4;3;3;3;2;0;4;;") != std::string::npos,
                 csv.c_str());
        // The quotes in the situation are doubled and the whole field is put in quotes. A
        // situation unknown to the station leaves both its words and its family empty.
        QVERIFY2(csv.find("\r\nprincipale;G;;\"Apprenti, \"\"CFA\"\"\";;;01;02;03;04;05;06;07;08;09;10;11;12;;") !=
                     std::string::npos,
                 csv.c_str());
        // The main series comes first, so a junior row has 12 + 8 + 60 = 80 empty fields before
        // its own six scores, then 8 + 60 empty ones. The leading semicolon of ";05" ends the
        // eightieth.
        QVERIFY2(csv.ends_with("\r\njunior;F;;Segpa;Vous êtes en Segpa ou ULIS;2" + std::string(12 + 8 + 60, ';') +
                               ";05;12;07;10;11;12" + std::string(8 + 60, ';') + "\r\n"),
                 csv.c_str());
        QCOMPARE(csv.find("Seconde"), std::string::npos);
        // One header and three records, each ended by a line feed.
        QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 4);
    }

    // What goes to the national norms: the shared file and the workstations' files of one series, as one
    // records file; never over one of the common folder's record files.
    void exportRecordsWritesOneRecordsFilePerSeries() {
        QTemporaryDir common;
        const std::string folder = common.path().toStdString();
        test::writeLocalIni(station(), {.commonDirectory = folder + "/"});
        const std::string shared = record("ORIBEL;F;00;3\xE8me;1", "17 05 00 28 10 11 12 13 14 15 16 15 ");
        const std::string own = record("ORIBEL;G;00;Non;2", {}, " 4 5 4 4 3 3 3 2");
        const std::string junior = "ORIBELS;F;00;Segpa;2\r\n 05 12 07 10 11 12\r\n\r\n\r\n";
        writeFile(common.filePath("Resultat.par"), shared);
        // The workstation's file ends in the middle of a first line. Such an unfinished end is
        // left out without a message, since the workstation may still be adding to it: the errors
        // stay empty and two records are counted.
        writeFile(common.filePath("Resultat-poste2-02fc00000002.par"), own + "ORIBEL;F;00;Sec"); // being written
        writeFile(common.filePath("Resultat-poste2-02fc00000002.pa5"), junior);
        // Its name starts like a record file but is not that of a workstation, so its record must
        // not join the others.
        writeFile(common.filePath("Resultat-copie.par"), record("ORIBEL;F;00;Seconde;4"));

        Run run = admin({"export-records", "--par", "{station}/envoi.par"});
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, station() + "/envoi.par : 2 fiche(s) de la série Resultat.par\n");
        // The bytes are copied as they stand, the shared file first and the workstation's after
        // it; nothing is decoded or written anew.
        QCOMPARE(readFile(path("envoi.par")), shared + own);
        run = admin({"export-records", "--pa5", "{station}/envoi.pa5"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(path("envoi.pa5")), junior);

        // The destinations refused: the shared file, the shared file of the other series in
        // another spelling, and a workstation's file. The option is --par in each case, so the
        // refusal does not depend on the series exported.
        for (const std::string& name : {std::string("Resultat.par"), std::string("resultat.PA5"),
                                        std::string("Resultat-poste2-02fc00000002.par")}) {
            const std::string before = readFile(common.filePath(QString::fromStdString(name)));
            run = admin({"export-records", "--par", QString::fromStdString(folder + "/" + name)});
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.err, "oribel-admin : export-records : " + folder + "/" + name +
                                  " est un fichier de fiches du dossier commun : il n'est pas remplacé.\n");
            QCOMPARE(readFile(common.filePath(QString::fromStdString(name))), before);
        }
        // The common folder still holds the four files written above, hidden ones included: no
        // export and no temporary was added.
        QCOMPARE(QDir(common.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    }

    // Norms of nobody never replace the norms built before.
    void buildNormsWithoutAnyPupilKeepsEtalonPar() {
        writeFile(path("Etalon.par"), "ancien\r\n");
        // The only record has scores but no sex, so it belongs to no population. The run fails
        // instead of writing norms counted on nobody.
        writeFile(path("Resultat.par"), record("ORIBEL;;00;Seconde;1", "17 05 00 28 10 11 12 13 14 15 16 15 "));
        const Run run = admin({"build-norms"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, "");
        QCOMPARE(run.err, "oribel-admin : Aucun élève n'a été compté dans les résultats : l'étalonnage précédent (" +
                              station() + "/Etalon.par) est conservé.\n");
        QCOMPARE(readFile(path("Etalon.par")), std::string("ancien\r\n"));
    }

    // Norms counted while records were left out (here one cut after two lines, in the middle of the file)
    // never silently replace Etalon.par: build-norms says so and fails, unless --malgre-erreurs asks for them.
    void buildNormsOverRecordsLeftOutNeedsItsOption_data() {
        // Both rows read the same damaged file. Without the option the run stops with code 1 and
        // no counts; with it the norms are written and the number left out is still told.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("err");
        QTest::newRow("refused") << QStringList{} << 1 << false
                                 << "oribel-admin : 1 fiche abîmée a été ignorée. Le fichier {station}/Etalon.par est "
                                    "laissé tel quel ; pour le remplacer malgré tout : oribel-admin build-norms "
                                    "--malgre-erreurs.\n";
        QTest::newRow("--malgre-erreurs")
            << QStringList{"--malgre-erreurs"} << 0 << true << "oribel-admin : 1 fiche abîmée a été ignorée.\n";
    }
    void buildNormsOverRecordsLeftOutNeedsItsOption() {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(bool, replaced);
        QFETCH(QString, err);
        writeFile(path("Etalon.par"), "ancien\r\n");
        std::string bytes;
        for (int i = 0; i < 150; ++i) {
            // The cut record stands between two whole ones: its first line and one module, then
            // the next record begins. It is a boy's, so counting him would show under GAR43, which
            // must stay at 0.
            if (i == 75)
                bytes += "ORIBEL;G;00;3\xE8me;2\r\n17 05 00 28 10 11 12 13 14 15 16 15 \r\n";
            bytes += record("ORIBEL;F;00;3\xE8me;1", "17 05 00 28 10 11 12 13 14 15 16 15 ");
        }
        writeFile(path("Resultat.par"), bytes);
        const Run run = admin(QStringList{"build-norms"} + options);
        QCOMPARE(run.err, expand(err));
        QCOMPARE(run.exitCode, exitCode);
        const std::string norms = readFile(path("Etalon.par"));
        if (!replaced) {
            QCOMPARE(norms, std::string("ancien\r\n"));
            QCOMPARE(run.out, "");
            return;
        }
        QVERIFY2(norms.find("FIL43, 150 filles") != std::string::npos, norms.c_str());
        QVERIFY2(norms.find("GAR43, 0 gar\xE7ons") != std::string::npos, norms.c_str());
        // The 150 whole records are read, which proves that reading picks up again at the record
        // after the cut instead of being shifted by two lines.
        QVERIFY2(run.out.find("\nEnregistrements lus : 150\n") != std::string::npos, run.out.c_str());
        QVERIFY2(run.out.find("  FIL43 — filles, élèves de collège (local) : 150\n") != std::string::npos,
                 run.out.c_str());
        // The Site.ini from init gives no AdresseEnvoi, so the invitation ends with its blank line
        // and no address.
        QVERIFY2(run.out.ends_with("Étalonnage écrit dans " + station() + "/Etalon.par\n" +
                                   "\nPour amméliorer l'étalonnage national, merci d'envoyer votre fichier "
                                   "RESULTAT.PAR à\n\n"),
                 run.out.c_str());
    }

    // Every statistics command reads on past a record cut short and a line where a record should start, and
    // says how many it left out; what it gives is what the whole records give.
    void statisticsCommandsTellTheRecordsLeftOut_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("written"); // the file the command writes, if any
        QTest::newRow("satisfaction") << QStringList{"satisfaction"} << "";
        QTest::newRow("ear-ranking") << QStringList{"ear-ranking", "--sex", "F"} << "";
        QTest::newRow("export-records --csv")
            << QStringList{"export-records", "--csv", "{station}/fiches.csv"} << "fiches.csv";
        // The export goes into a subdirectory because the station's directory is also the common
        // one here, where an existing .par file is not replaced: the second run would be refused.
        QTest::newRow("export-records --par")
            << QStringList{"export-records", "--par", "{station}/envoi/toutes.par"} << "envoi/toutes.par";
    }
    void statisticsCommandsTellTheRecordsLeftOut() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, written);
        QVERIFY(QDir(m_dir->path()).mkdir("envoi"));
        writeFile(path("Resultat.par"), SatisfactionRecords);
        // The whole file gives the reference. The damaged one must then produce the same output
        // and the same file.
        const Run whole = admin(arguments);
        QCOMPARE(whole.err, "");
        const std::string wholeFile = written.isEmpty() ? std::string() : readFile(path(written));

        std::string damaged = SatisfactionRecords;
        // The cut record carries a rate of 5 and is put before the first boy. If it were counted,
        // the total would be 8 instead of 7, and if it swallowed the next lines a true record
        // would be lost.
        damaged.insert(damaged.find("ORIBEL;G;00;3\xE8me;1"), "ORIBEL;G;00;3\xE8me;5\r\n 4 5\r\n");
        // A line of ratings at the very beginning, where the first line of a record should stand.
        // With the cut record it makes the 2 of the message.
        writeFile(path("Resultat.par"), " 4 4 0\r\n" + damaged);
        const Run run = admin(arguments);
        QCOMPARE(run.err, "oribel-admin : 2 fiches abîmées ont été ignorées.\n");
        // Unlike build-norms, these commands succeed in spite of what was left out: they replace
        // no norms.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, whole.out);
        if (!written.isEmpty())
            QCOMPARE(readFile(path(written)), wholeFile);
    }

    // Records of this station that a share has not taken yet are not in the counts: the counsellor is told.
    void statisticsTellTheRecordsWaitingForTheShare() {
        // A common folder that was a share and is now a local folder: the share is away.
        std::vector<std::string> ini = test::localIniLines(station());
        // Index 5 is the sixth line of Oribel.Ini, the common directory.
        ini[5] = station() + "/commun/";
        test::writeBytes(path("Oribel.Ini").toStdString(), test::crlf(ini));
        QVERIFY(QDir(m_dir->path()).mkpath("commun"));
        writeFile(path("commun/Resultat.par"), SatisfactionRecords);
        QVERIFY(QDir(m_dir->path()).mkpath(".oribel-fiches"));
        // The note says that the common folder was last seen as a share. Found now as a local
        // folder, it is taken for the empty place where the share should be, and records go on
        // waiting.
        writeFile(path(".oribel-fiches/dossier-commun"), station() + "/commun\npartage\n");
        // One waiting record for each series; the message counts them together, hence 2.
        for (const char* name : {"00000000000000000001-1-0.par", "00000000000000000002-1-0.pa5"})
            writeFile(path(QString(".oribel-fiches/") + name), record("ORIBEL;F;00;Seconde;1"));
        const std::string told =
            "oribel-admin : 2 fiches de cette station attendent dans " + station() +
            "/.oribel-fiches que le dossier commun réponde : elles n'y sont pas encore comptées.\n";
        for (const QStringList& arguments : {QStringList{"satisfaction"}, QStringList{"build-norms"}}) {
            const Run run = admin(arguments);
            // The message is searched for, not compared with the whole stream, because build-norms
            // may have more to say. Both commands still give their result with code 0.
            QVERIFY2(run.err.find(told) != std::string::npos, run.err.c_str());
            QCOMPARE(run.exitCode, 0);
        }
    }

    // A relative name is taken from the current directory.
    void programExportsRecordsToARelativeName() {
        writeFile(path("Resultat.par"), record("ORIBEL;F;00;Seconde;1"));
        // The program is needed here, since its current directory is the station's; the in-process
        // runs keep the one of the test. The output gives the full path so the operator knows
        // where the file went.
        const Run run = program({"export-records", "--csv", "export.csv"});
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, station() + "/export.csv : 1 enregistrement(s) de Resultat.par, 0 de Resultat.pa5\n");
        QVERIFY(readFile(path("export.csv")).find("\r\nprincipale;F;SPT;Seconde;Vous êtes en seconde de lycée;1;") !=
                std::string::npos);
    }

    // Paths are written without "." steps, however the station, its results folder or a destination is named.
    void pathsAreToldWithoutDotSteps() {
        const Run dotted = admin({"--station", "{station}/./", "export-text", "Martin", "absent"}, false);
        QCOMPARE(dotted.out, "Martin : " + station() + "/MARTIN.txt\n");
        QCOMPARE(dotted.err, "oribel-admin : absent : aucune sauvegarde de ce nom dans " + station() + "/\n");

        // A results folder written relative to the station.
        std::vector<std::string> ini = test::localIniLines(station());
        // Index 4 is the fifth line of Oribel.Ini, the results directory, from which saves are
        // read.
        ini[4] = "./";
        test::writeBytes(path("Oribel.Ini").toStdString(), test::crlf(ini));
        const Run relative = admin({"export-text", "absent"});
        QCOMPARE(relative.err, "oribel-admin : absent : aucune sauvegarde de ce nom dans " + station() + "/\n");

        writeFile(path("Resultat.par"), record("ORIBEL;F;00;Seconde;1"));
        // The same rule for the two remaining sources of dots: the station given as "." and the
        // destination as "./fiches.csv".
        const Run here = program({"--station", ".", "export-records", "--csv", "./fiches.csv"});
        QCOMPARE(here.err, "");
        QCOMPARE(here.out, station() + "/fiches.csv : 1 enregistrement(s) de Resultat.par, 0 de Resultat.pa5\n");
    }

    // What the station notes on the error stream while it starts is said by oribel-admin, not by the station.
    void programNamesItselfInTheStationsNotes() {
        // The directory is made under another name first because Site.ini is still a file at that
        // point; it takes the name once the file is gone.
        QVERIFY(QDir(m_dir->path()).mkdir("Site.ini.d"));
        QVERIFY(QFile::remove(path("Site.ini")));
        QVERIFY(QDir(m_dir->path()).rename("Site.ini.d", "Site.ini"));
        const Run run = program({"list"});
        // An unusable Site.ini does not stop a command that can do without it: default values
        // apply and list succeeds.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "oribel-admin : " + station() +
                              "/Site.ini n'est pas un fichier ordinaire : il est ignoré, les valeurs par défaut "
                              "s'appliquent.\n");
    }

    // The CSV read back as a spreadsheet reads it: Python's csv module guesses the dialect from the text, the
    // byte-order mark tells UTF-8, and every row has the width of the header.
    void exportRecordsOpensInASpreadsheet_data() {
        // The two dialects differ by their separator and by the byte-order mark. Line ends and
        // columns are the same.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("mark");
        QTest::newRow("default, for a French spreadsheet") << QStringList{} << ";" << true;
        QTest::newRow("--rfc4180 first") << QStringList{"--rfc4180"} << "," << false;
    }
    void exportRecordsOpensInASpreadsheet() {
        QFETCH(QStringList, options);
        QFETCH(QString, separator);
        QFETCH(bool, mark);
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 est absent : la lecture du CSV comme par un tableur n'est pas vérifiée.");
        // Four records of the main series and two junior ones, with absent modules and a situation
        // that holds commas and quotes: the rows must have the same width all the same.
        writeFile(path("Resultat.par"),
                  record("ORIBEL;F;00;3\xE8me;1", "17 05 00 28 10 11 12 13 14 15 16 15 ", " 4 5 4 4 3 3 3 2", " 0 4") +
                      record("ORIBEL;G;00;Apprenti, \"CFA\";", "01 02 03 04 05 06 07 08 09 10 11 12 ") +
                      record("ORIBEL;G;00;Terminal;5", {}, " 4 5 4 4 3 3 3 2") + record("ORIBEL;F;00;Non;3"));
        writeFile(path("Resultat.pa5"), "ORIBELS;F;00;Segpa;2\r\n 05 12 07 10 11 12\r\n\r\n\r\n"
                                        "ORIBELS;G;00;INS;4\r\n\r\n 1 2 3 4 5 6 7 0\r\n\r\n");
        const Run run = admin(QStringList{"export-records"} + options + QStringList{"--csv", "{station}/tableur.csv"});
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        const std::string bytes = readFile(path("tableur.csv"));
        // Seven lines: the header and six records. As many CR as LF is the check that no line ends
        // in another way.
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 7);
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '\r'), 7); // CR LF line ends only

        // The file is read twice, as bytes to see the mark, then as text with utf-8-sig, which
        // drops the mark if there is one. newline='' keeps the CR LF for the csv module. What
        // comes back is small: the separator found, the set of row widths and the first six
        // columns.
        const char* reader = R"(
import csv, json, sys
raw = open(sys.argv[1], 'rb').read()
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    text = f.read()
dialect = csv.Sniffer().sniff(text)
rows = list(csv.reader(text.splitlines(True), dialect))
print(json.dumps({'bom': raw.startswith(b'\xef\xbb\xbf'), 'delimiter': dialect.delimiter,
                  'widths': sorted({len(row) for row in rows}), 'header': len(rows[0]),
                  'rows': [row[:6] for row in rows]}))
)";
        QProcess process;
        process.start(python, {"-c", reader, path("tableur.csv")});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        const QJsonObject read = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(read["bom"].toBool(), mark);
        QCOMPARE(read["delimiter"].toString(), separator);
        // The widths were gathered without duplicates, so a list of one value equal to the
        // header's width means that no row is longer or shorter.
        QCOMPARE(read["widths"].toArray(), QJsonArray{read["header"]});
        // The sum is 160: six columns about the pupil, then 12, 8 and 60 for the main series and
        // 6, 8 and 60 for the junior one.
        QCOMPARE(read["header"].toInt(), 6 + 12 + 8 + 60 + 6 + 8 + 60);
        const QStringList expected[] = {
            {"serie", "sexe", "famille", "situation", "situation_en_clair", "satisfaction"},
            {"principale", "F", "43", "3ème", "Vous êtes en collège et vous pensez suivre des études", "1"},
            {"principale", "G", "", "Apprenti, \"CFA\"", "", ""},
            {"principale", "G", "SPT", "Terminal", "Vous êtes en première ou terminale", "5"},
            {"principale", "F", "NON", "Non", "Vous n'êtes pas scolarisé (ou autres situations)", "3"},
            {"junior", "F", "", "Segpa", "Vous êtes en Segpa ou ULIS", "2"},
            {"junior", "G", "", "INS", "Vous êtes en stage d'insertion", "4"},
        };
        const QJsonArray rows = read["rows"].toArray();
        // The sizes are compared first, because the loop takes its limit from the rows read and
        // indexes the expected ones with it.
        QCOMPARE(rows.size(), qsizetype(std::size(expected)));
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].toVariant().toStringList(), expected[i]);
    }

    // The CSV never replaces one of the station's files, a record file, a save, nor anything that is no
    // regular file: the command refuses it as a usage error and nothing changes.
    void exportRecordsNeverReplacesWhatIsNotAnExport_data() {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("make"); // "fifo", "device", "copy" (a file), "link:TARGET", or nothing to make
        QTest::addColumn<QString>("why");
        const QString stationFile = " porte le nom d'un fichier de la station : il n'est pas remplacé.";
        QTest::newRow("Resultat.par") << "{station}/Resultat.par"
                                      << "" << stationFile;
        QTest::newRow("another spelling") << "{station}/RESULTAT.PAR"
                                          << "" << stationFile;
        // The name alone decides: a station file that does not exist yet is refused like one that
        // does, for the station would later take the CSV for its records.
        QTest::newRow("Resultat.pa5 not there yet") << "{station}/Resultat.pa5"
                                                    << "" << stationFile;
        QTest::newRow("a station's record file") << "{station}/Resultat-poste1.par"
                                                 << "" << stationFile;
        QTest::newRow("another record file") << "{station}/archive.par"
                                             << ""
                                             << " est un fichier de fiches du dossier commun : il n'est pas remplacé.";
        QTest::newRow("norms") << "{station}/ORIBEL.ETL"
                               << "" << stationFile;
        QTest::newRow("configuration") << "{station}/Oribel.Ini"
                                       << "" << stationFile;
        QTest::newRow("site identity") << "{station}/Site.ini"
                                       << "" << stationFile;
        // Copies with .bak are protected as well: the editor leaves one beside the activities file
        // it saves.
        QTest::newRow("a copy of the activities") << "{station}/kiosque.txt.bak"
                                                  << "copy" << stationFile;
        QTest::newRow("a copy of the site identity") << "{station}/Site.ini.bak"
                                                     << "copy" << stationFile;
        QTest::newRow("a save") << "{station}/Martin"
                                << ""
                                << " est une sauvegarde : elle n'est pas remplacée.";
        // A device of its own: a fault here must not cost the machine its /dev/null.
        QTest::newRow("a device") << "{station}/nul"
                                  << "device"
                                  << " n'est pas un fichier ordinaire (périphérique, tube...) : il n'est pas remplacé.";
        // A destination that is a link is judged by what it leads to, and the message names both,
        // so the operator sees why a harmless name is refused.
        QTest::newRow("a link to a device")
            << "{station}/vers-nul.csv"
            << "link:/dev/null"
            << " (lien vers /dev/null) n'est pas un fichier ordinaire (périphérique, tube...) : il n'est pas remplacé.";
        QTest::newRow("a pipe") << "{station}/tuyau.csv"
                                << "fifo"
                                << " n'est pas un fichier ordinaire (périphérique, tube...) : il n'est pas remplacé.";
        QTest::newRow("a directory") << "{station}"
                                     << ""
                                     << " est un dossier : il n'est pas remplacé.";
        QTest::newRow("a link to the records")
            << "{station}/lien.csv"
            << "link:Resultat.par"
            << " (lien vers {station}/Resultat.par) porte le nom d'un fichier de la station : il n'est pas remplacé.";
    }
    void exportRecordsNeverReplacesWhatIsNotAnExport() {
        QFETCH(QString, destination);
        QFETCH(QString, make);
        QFETCH(QString, why);
        writeFile(path("Resultat.par"), record("ORIBEL;F;00;Seconde;1"));
        // The special files are made for the rows that ask for them. The names are fixed here and
        // must agree with the destinations in the data.
        if (make == "fifo")
            QCOMPARE(::mkfifo(path("tuyau.csv").toLocal8Bit().constData(), 0644), 0);
        // Device 1, 3 is the null device on Linux. Making one needs privileges the test may lack;
        // the row is then skipped, not passed.
        if (make == "device" && ::mknod(path("nul").toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("impossible de créer un fichier de périphérique ici (il faut être root)");
        // "link:" has five characters, which mid(5) drops. A target with a leading slash is used
        // as it is; another is taken in the station's directory.
        if (make.startsWith("link:"))
            QVERIFY(QFile::link(make.mid(5).startsWith('/') ? make.mid(5) : path(make.mid(5)),
                                expand(destination).c_str()));
        if (make == "copy")
            writeFile(QString::fromStdString(expand(destination)), "copie gardée\r\n");
        // Needed by the row of archive.par, and harmless to the others since it is in place before
        // the station is recorded.
        writeFile(path("archive.par"), "ancien\r\n");
        const QMap<QString, QByteArray> before = stationContent();
        const Run run = admin({"export-records", "--csv", destination});
        QCOMPARE(run.err, "oribel-admin : " + expand(destination + why) + "\n");
        QCOMPARE(run.out, "");
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(stationContent(), before);
        if (make == "device") {
            // stationContent records a device by name with empty bytes, so an empty file in its
            // place would look the same. lstat settles that it is still a device.
            struct stat device {};
            QVERIFY(::lstat(path("nul").toLocal8Bit().constData(), &device) == 0 && S_ISCHR(device.st_mode));
        }
    }

    // A folder that cannot take the CSV has its own message, not that of missing records.
    void exportRecordsTellsAFolderItCannotWriteIn() {
        writeFile(path("Resultat.par"), record("ORIBEL;F;00;Seconde;1"));
        // The missing folder is told with the file that was not written. It gives code 1, where a
        // forbidden destination gives 2: the words of the command were right, the disk was not.
        const Run absent = admin({"export-records", "--csv", "{station}/absent/fiches.csv"});
        QCOMPARE(absent.err, expand("oribel-admin : Le dossier {station}/absent n'existe pas : "
                                    "{station}/absent/fiches.csv n'est pas écrit.\n"));
        QCOMPARE(absent.exitCode, 1);

        QVERIFY(QDir(m_dir->path()).mkdir("exports"));
        // Locked after it was made, and for the rest of the test. The run before this point has to
        // come first only for clarity; the lock concerns the exports folder alone.
        const test::UnwritableDirectory locked(path("exports").toStdString());
        if (!locked.failure().empty())
            QSKIP(locked.failure().c_str());
        const Run forbidden = admin({"export-records", "--csv", "{station}/exports/fiches.csv"});
        QCOMPARE(forbidden.err, expand("oribel-admin : Impossible de créer un fichier dans le dossier "
                                       "{station}/exports : {station}/exports/fiches.csv n'est pas écrit.\n"));
        QCOMPARE(forbidden.out, "");
        QCOMPARE(forbidden.exitCode, 1);
    }

    // An export killed outright (kill -9, a power cut) leaves its temporary beside the file it was writing,
    // a whole copy of the records each time. The next export of any kind removes them, also in a folder
    // that is none of the station's (which the station's start-up cleans) and beside the file that a
    // link names.
    void exportRecordsRemovesWhatKilledExportsLeft_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("linked"); // the destination is a link to the file of that name in another folder
        QTest::newRow("--par") << "--par"
                               << "envoi.par" << false;
        QTest::newRow("--pa5") << "--pa5"
                               << "envoi.pa5" << false;
        QTest::newRow("--csv") << "--csv"
                               << "fiches.csv" << false;
        QTest::newRow("--par through a link") << "--par"
                                              << "envoi.par" << true;
    }
    void exportRecordsRemovesWhatKilledExportsLeft() {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(bool, linked);
        writeFile(path("Resultat.par"), record("ORIBEL;F;00;Seconde;1"));
        writeFile(path("Resultat.pa5"), "ORIBELS;F;00;Segpa;2\r\n 05 12 07 10 11 12\r\n\r\n\r\n");
        QTemporaryDir usb;
        QTemporaryDir disk;
        // Through a link the file lies on one disk and the link on the other: target is
        // disk/envoi.par and destination usb/lien.par. Otherwise both are the same path on the
        // first.
        const QString target = (linked ? disk : usb).filePath(name);
        const QString destination = usb.filePath(linked ? "lien" + name.mid(name.indexOf('.')) : name);
        writeFile(target, "export précédent\r\n");
        if (linked)
            QVERIFY(QFile::link(target, destination));
        // Two killed exports, so that clearing away one temporary is not enough. They are left
        // beside the target, where a replacement is prepared, and not beside the link.
        for (int killed = 0; killed < 2; ++killed)
            leaveTemporaryOfAKilledExport(target);
        const QDir folder = QFileInfo(target).dir();
        const QStringList hidden = {".*"};
        // Checks the ground before the run: without the two hidden files, finding none afterwards
        // would prove nothing.
        QCOMPARE(folder.entryList(hidden, QDir::Files | QDir::Hidden).size(), 2);

        const Run run = admin({"export-records", option, destination});
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(folder.entryList(hidden, QDir::Files | QDir::Hidden), QStringList{});
        const std::string written = readFile(target);
        // The target itself must hold the new export in the form asked for: the CSV with its mark,
        // the junior records or those of the main series.
        QVERIFY2(written.starts_with(option == "--csv"   ? "\xEF\xBB\xBFserie;"
                                     : option == "--pa5" ? "ORIBELS;F;00;Segpa;2\r\n"
                                                         : "ORIBEL;F;00;Seconde;1\r\n"),
                 written.c_str());
    }

    // An export ended by a signal while it writes removes its temporary; one killed outright leaves it to
    // the next export, which removes it. The earlier export stays as it was until a run completes.
    void programLeavesNoTemporaryWhenInterrupted_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }
    void programLeavesNoTemporaryWhenInterrupted() {
        QFETCH(int, signal);
        bool interrupted = false;
        // The export is stopped as soon as its temporary holds bytes; should it have ended first, a longer
        // one is tried.
        for (int records = 100000; !interrupted && records <= 1600000; records *= 4) {
            writeFile(path("fiches.csv"), "export précédent\r\n");
            writeManyRecords(records);
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
            process.setProcessEnvironment(environment);
            process.setWorkingDirectory(m_dir->path());
            // Started here and not by program(), which returns once the process has ended.
            process.start(ORIBEL_ADMIN, {"export-records", "--csv", "fiches.csv"});
            QVERIFY(process.waitForStarted());
            const QDeadlineTimer deadline(60000);
            QString temporary;
            // Looks without pause until a temporary of fiches.csv holds bytes: an empty one would
            // show that the export has begun, not that it is writing. Leaving the loop with no
            // name means the export ended or the minute ran out.
            while (temporary.isEmpty() && process.state() == QProcess::Running && !deadline.hasExpired()) {
                for (const QFileInfo& entry :
                     QDir(m_dir->path()).entryInfoList({".fiches.csv*"}, QDir::Files | QDir::Hidden))
                    if (entry.size() > 0)
                        temporary = entry.fileName();
            }
            ::kill(static_cast<pid_t>(process.processId()), SIGSTOP);
            // The process has just been stopped, so its files no longer move. The second look is
            // needed because the export may have completed between the listing and the stop.
            interrupted = !temporary.isEmpty() && QFile::exists(path(temporary));
            // The signal is sent while the process is stopped and takes effect when it continues,
            // so the export cannot finish in between. SIGKILL does not wait for that.
            if (interrupted)
                ::kill(static_cast<pid_t>(process.processId()), signal);
            ::kill(static_cast<pid_t>(process.processId()), SIGCONT);
            QVERIFY(process.waitForFinished(60000));
            if (!interrupted)
                continue;
            // QProcess says CrashExit for a process ended by a signal. After removing its
            // temporary the program must therefore still end by the signal, and not return an exit
            // code of its own.
            QCOMPARE(process.exitStatus(), QProcess::CrashExit);
            QCOMPARE(readFile(path("fiches.csv")), std::string("export précédent\r\n"));
            // SIGKILL cannot be caught, so its temporary stays, under the very name seen while it
            // was written.
            QCOMPARE(temporaries(), signal == SIGKILL ? QStringList{temporary} : QStringList{});
        }
        QVERIFY2(interrupted, "the export always ended before it could be interrupted");

        // One record is enough now: the aim is an export that completes, replaces the earlier one
        // and clears the temporary of the killed run.
        writeFile(path("Resultat.par"), record("ORIBEL;F;00;Seconde;1"));
        const Run next = program({"export-records", "--csv", "fiches.csv"});
        QCOMPARE(next.exitCode, 0);
        QCOMPARE(temporaries(), QStringList{});
        QVERIFY(readFile(path("fiches.csv")).starts_with("\xEF\xBB\xBFserie;"));
    }

    void consoleDialogsTellAndAnswerNo_data() {
        // Nobody is there to answer, so a question gets No, and a message with Ok or Cancel gets
        // Ok. The commands must be written so that No is an answer they can go on with.
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<DialogAnswer>("answer");
        QTest::newRow("Ok") << MessageButtons::Ok << DialogAnswer::Ok;
        QTest::newRow("OkCancel") << MessageButtons::OkCancel << DialogAnswer::Ok;
        QTest::newRow("YesNo") << MessageButtons::YesNo << DialogAnswer::No;
        QTest::newRow("YesNoCancel") << MessageButtons::YesNoCancel << DialogAnswer::No;
        QTest::newRow("YesNoDefaultNo") << MessageButtons::YesNoDefaultNo << DialogAnswer::No;
    }
    void consoleDialogsTellAndAnswerNo() {
        QFETCH(MessageButtons, buttons);
        QFETCH(DialogAnswer, answer);
        std::ostringstream err;
        ConsoleDialogs dialogs(err);
        // CR LF becomes LF, a CR on its own is kept, and a line end is added after the text. The
        // message already ends with one, hence the blank line expected.
        QCOMPARE(dialogs.message("Première ligne\r\nseconde\rligne\r\n", "ORIBEL", MessageIcon::Warning, buttons),
                 answer);
        QCOMPARE(err.str(), "oribel-admin : Première ligne\nseconde\rligne\n\n");
        QVERIFY(!dialogs.input("Nom ?", "ORIBEL", "Martin"));
        QVERIFY(!dialogs.secret("Code ?", "ORIBEL"));
        // The stream is unchanged after the two requests: they return no value and are not even
        // printed, and the proposed "Martin" is not taken for an answer.
        QCOMPARE(err.str(), "oribel-admin : Première ligne\nseconde\rligne\n\n");
    }

    // The command is called without runAdminTool, to show which way its words go: results to the
    // output stream of the context, refusals to its dialogs. The text kept there has no
    // "oribel-admin : " in front and the error stream stays empty, so that prefix is the work of
    // the console dialogs.
    void aCommandWorksThroughItsContext() {
        std::ostringstream out;
        std::ostringstream err;
        RecordingDialogs dialogs;
        SilentProgress progress;
        int argc = 0;
        std::istringstream in;
        AdminContext context{station(), in, out, err, m_clock, dialogs, progress, modulesStation(), argc, nullptr};
        QCOMPARE(findCommand("export-text")->run(context, {"notes", "Martin"}), 1);
        QCOMPARE(dialogs.messages,
                 std::vector<std::string>{std::string("notes n'est pas une sauvegarde de Oribel sous Windows")});
        QCOMPARE(out.str(), "Martin : " + station() + "/MARTIN.txt\n");
        QCOMPARE(err.str(), "");
    }

    // The program itself: its arguments and streams reach the tool, the current directory is the
    // station, and printing goes offscreen when there is no display.
    void programPrintsInTheCurrentDirectoryWithoutADisplay() {
        // One good name and one unknown, as in process, but here the printing goes through the
        // real executable. The relative station and the missing display must not change the
        // messages, which give full paths.
        const Run run = program({"print", "--simplified", "Durand", "absent"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(files("Impressions", {"*.pdf"}).size(), 1);
        QCOMPARE(lines(run.out).size(), 1);
        QVERIFY2(!printedPdf(lines(run.out)[0].toStdString(), "Durand").isEmpty(), run.out.c_str());
        QCOMPARE(run.err, "oribel-admin : absent : aucune sauvegarde de ce nom dans " + station() + "/\n");
    }

    void programReadsTheCodeOnItsStandardInput() {
        const Run run = program({"code-operateur"}, "1234\n");
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.starts_with("CodeOperateur=pbkdf2-sha256$") && run.out.ends_with("\n"), run.out.c_str());
        // The value lies between the 14 characters of "CodeOperateur=" and the final line end, so
        // its length is the size less 15.
        QVERIFY(codeOperateurCorrect(run.out.substr(14, run.out.size() - 15), "1234"));
    }

    void programWritesTheHelpOnItsOutput() {
        const Run run = program({"--help"});
        QCOMPARE(run.exitCode, 0);
        // Compared with usage() from this process: the program must add nothing to it, and being
        // started without a display must leave the error stream empty.
        QCOMPARE(run.out, usage());
        QCOMPARE(run.err, "");
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included after it.
QTEST_MAIN(AdminToolTest)
#include "AdminToolTest.moc"
