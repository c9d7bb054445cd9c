// oribel-admin's tool and commands run in process on a temporary station directory, and the program
// itself run on it as the operator would.
#include "admin/AdminTool.h"
#include "Modules.h"
#include "admin/Command.h"
#include "admin/Commands.h"
#include "admin/ConsoleDialogs.h"
#include "admin/SilentProgress.h"
#include "station/Clock.h"
#include "station/OperatorCode.h"
#include "station/Passation.h"
#include "station/SiteIdentity.h"
#include "support/EppAnswers.h"
#include "support/LocalStation.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <sstream>

using namespace oribel;
using namespace oribel::admin;

// Compared strings are shown when they differ.
namespace QTest {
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

// The help as printed: its head, the lines of list, export-text, print and code-operateur, its tail.
const std::string UsageHead = "Usage : oribel-admin [--station DOSSIER] COMMANDE [ARGUMENTS...]\n"
                              "\n"
                              "Outil de l'opérateur d'une station ORIBEL. Il travaille dans le dossier de la station\n"
                              "(le dossier courant, ou celui donné par --station), qui contient Oribel.Ini.\n"
                              "\n"
                              "Commandes :\n";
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
    "  code-operateur              lit un code sur l'entrée standard et affiche la ligne CodeOperateur=\n"
    "                              à mettre dans Site.ini (le code haché, jamais en clair)\n";
const std::string UsageTail = "\n"
                              "NOM est une sauvegarde nommée, WORIBEL.SOS ou WORIBELS.SOS.\n"
                              "\n"
                              "Options :\n"
                              "  --station DOSSIER   dossier de la station\n"
                              "  --help              affiche cette aide\n";

// Dialogs that keep the messages they are given.
class RecordingDialogs : public Dialogs {
public:
    DialogAnswer message(const std::string& text, const std::string&, MessageIcon, MessageButtons) override {
        messages.push_back(text);
        return DialogAnswer::Ok;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> secret(const std::string&, const std::string&) override { return std::nullopt; }
    std::vector<std::string> messages;
};

} // namespace

class AdminToolTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_runtime;
    FixedClock m_clock{Date{2026, 12, 15}, TimeOfDay{10, 30, 0}};

    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::string station() const { return m_dir->path().toStdString(); }
    // "{station}" in an argument or an expected text stands for the station directory.
    std::string expand(const QString& text) const {
        return QString(text).replace("{station}", m_dir->path()).toStdString();
    }

    struct Run {
        int exitCode;
        std::string out;
        std::string err;
    };
    // The tool on these arguments, after --station and the station directory unless told otherwise, with
    // `input` on its standard input.
    Run admin(const QStringList& arguments, bool inStation = true, const std::string& input = {}) {
        std::vector<std::string> words{"oribel-admin"};
        if (inStation)
            words.insert(words.end(), {"--station", station()});
        for (const QString& argument : arguments)
            words.push_back(expand(argument));
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        const int exitCode = runAdminTool(static_cast<int>(words.size()), argv.data(), in, out, err, m_clock);
        return {exitCode, out.str(), err.str()};
    }

    void writeSite(const std::string& imprimante) {
        writeFile(path("Site.ini"),
                  "NomSite=CIO de démonstration\nAdresseSite=1 rue des Écoles\nImprimante=" + imprimante + "\n");
    }

    void writeEppSave(const QString& name, const char* sexe) {
        Passation visit;
        visit.Sexe = Sexe::depuisCode(sexe);
        visit.Situation = "3ème";
        visit.Appreciation = "1";
        test::takeEpp(visit, [](int i) { return i % 5; });
        test::writeSave(path(name).toStdString(), visit, "02/12/26");
    }

    QStringList files(const QString& directory, const QStringList& patterns) const {
        return QDir(path(directory)).entryList(patterns, QDir::Files, QDir::Name);
    }

    // The text of the PDF files of the station's printer.
    QString pdfText(const QStringList& pdfs) const {
        QString text;
        for (const QString& pdf : pdfs) {
            QProcess pdftotext;
            pdftotext.start("pdftotext", {"-layout", path("Impressions/" + pdf), "-"});
            if (!pdftotext.waitForFinished(30000))
                qFatal("pdftotext did not finish");
            text += QString::fromUtf8(pdftotext.readAllStandardOutput());
        }
        return text;
    }

    // The PDF file of the station's printer named in the line "NAME : imprimé dans FILE"; empty when the
    // line is not such a line or the file is none of them.
    QString printedPdf(const std::string& line, const std::string& name) const {
        const std::string start = name + " : imprimé dans " + path("Impressions/").toStdString();
        if (!line.starts_with(start) || !line.ends_with(".pdf"))
            return {};
        const QString file = QString::fromStdString(line.substr(start.size()));
        return files("Impressions", {"*.pdf"}).contains(file) ? file : QString();
    }

    static QStringList lines(const std::string& text) {
        QStringList all = QString::fromStdString(text).split('\n');
        if (all.last().isEmpty())
            all.removeLast();
        return all;
    }

    // The program in the station directory as current directory, without --station and without a display.
    Run program(const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        // Without a runtime directory Qt complains on standard error.
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir->path());
        process.start(ORIBEL_ADMIN, arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            qFatal("oribel-admin did not finish");
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        test::writeLocalIni(station());
        writeSite("PDF");
        QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/OribelFrance.etl", path("ORIBEL.ETL"));
        writeEppSave("Martin", "F");
        writeEppSave("Durand", "G");
        writeFile(path("notes"), "pas une sauvegarde\r\n");
    }

    void helpListsTheCommandsInColumns() {
        const std::string text = usage();
        QVERIFY2(text.starts_with(UsageHead + UsageList + UsageExportText), text.c_str());
        QVERIFY2(text.find(UsagePrint) != std::string::npos, text.c_str());
        QVERIFY2(text.find(UsageOperatorCode) != std::string::npos, text.c_str());
        QVERIFY2(text.ends_with(UsageTail), text.c_str());
    }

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
        const Run run = admin(arguments, false);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, onOutput ? usage() : "");
        QCOMPARE(run.err, onOutput ? "" : usage());
        QVERIFY(files("", {"*.txt", "*.TXT"}).isEmpty());
    }

    void usageErrorsAreToldOnTheErrorStream_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        const QString noDirectory = "oribel-admin : --station attend un dossier.\n";
        const QString notAStation = "oribel-admin : pas de fichier Oribel.Ini dans {station}/%1 : ce n'est pas un "
                                    "dossier de station.\n";
        QTest::newRow("empty station") << QStringList{"--station", "", "export-text", "Martin"} << noDirectory;
        QTest::newRow("station without directory") << QStringList{"export-text", "Martin", "--station"} << noDirectory;
        QTest::newRow("unknown command")
            << QStringList{"--station", "{station}", "list-all", "Martin"}
            << "oribel-admin : commande inconnue : list-all\nTapez oribel-admin --help pour la liste des commandes.\n";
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
        QTest::newRow("export-text in a missing directory")
            << QStringList{"--station", "{station}/absent", "export-text", "Martin"} << notAStation.arg("absent");
        QTest::newRow("export-text in a directory without Oribel.Ini")
            << QStringList{"--station", "{station}/Impressions", "export-text", "Martin"}
            << notAStation.arg("Impressions");
        QTest::newRow("print in a directory without Oribel.Ini")
            << QStringList{"--station", "{station}/Impressions", "print", "Martin"} << notAStation.arg("Impressions");
    }
    void usageErrorsAreToldOnTheErrorStream() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        QDir(m_dir->path()).mkdir("Impressions");
        const Run run = admin(arguments, false);
        QCOMPARE(run.err, expand(err));
        QCOMPARE(run.out, "");
        QCOMPARE(run.exitCode, 2);
        QVERIFY(files("", {"*.txt", "*.TXT"}).isEmpty());
        QVERIFY(files("Impressions", {"*"}).isEmpty());
    }

    void listPrintsTheSavesOfTheReReadingWindow() {
        writeEppSave("Élodie", "F");
        writeEppSave("WORIBEL.SOS", "F");
        writeFile(path("Martin.txt"), "WORIBEL;F;00;Seconde;14/05/22;2\r\n"); // an extension: no save
        const Run run = admin({"list"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, std::string("Durand\nÉlodie\nMartin\nWoribel.sos\n"));
        QCOMPARE(run.err, std::string());

        const Run extra = admin({"list", "Martin"});
        QCOMPARE(extra.exitCode, 2);
        QCOMPARE(extra.err, std::string("oribel-admin : list n'attend aucun argument.\n"));
        QVERIFY(extra.out.empty());
    }

    void exportTextWritesOneFilePerSaveAndTellsTheOthers() {
        writeFile(path("MARTIN.TXT"), "ancien\r\n");
        const Run run = admin({"export-text", "Martin", "notes", "absent", "durand"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, "Martin : " + station() + "/MARTIN.txt\ndurand : " + station() + "/DURAND.txt\n");
        QCOMPARE(run.err, "oribel-admin : " + std::string("notes n'est pas une sauvegarde de Oribel sous Windows") +
                              "\noribel-admin : absent : aucune sauvegarde de ce nom dans " + station() + "/\n");
        QCOMPARE(files("", {"*.txt", "*.TXT"}), (QStringList{"DURAND.txt", "MARTIN.txt"}));
        const std::string martin = readFile(path("MARTIN.txt"));
        QVERIFY(martin.find("ancien") == std::string::npos);
        QVERIFY(martin.find("Questionnaire Oribel de MARTIN pass\xE9 le 02/12/26") != std::string::npos);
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
        const Run run = admin({"export-text", "Martin", "Durand"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, "Durand : " + station() + "/DURAND.txt\n");
        QVERIFY2(run.err.starts_with("oribel-admin : Impossible d'écrire le fichier " + station() + "/MARTIN.txt"),
                 run.err.c_str());
        QCOMPARE(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }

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
        QCOMPARE(files("Impressions", {"*.pdf"}).size() > 1, severalDocuments);
        QCOMPARE(lines(run.out).size(), 1);
        // The line names the last document.
        const QString last = printedPdf(lines(run.out)[0].toStdString(), "Durand");
        QVERIFY2(!last.isEmpty(), run.out.c_str());
        QVERIFY2(pdfText({last}).contains(inLast), qPrintable(pdfText({last})));
        const QString text = pdfText(files("Impressions", {"*.pdf"}));
        QVERIFY2(text.contains("ORIBEL EPP - Résultats de l'Exploration Personnalité Professionnelle"),
                 qPrintable(text.left(2000)));
        QVERIFY(text.contains("Questionnaire de DURAND"));
        QVERIFY(text.contains("Vous êtes comparé à"));
        QVERIFY2(!text.contains(nowhere), qPrintable(text));
    }

    // A junior save keeps its EPP5 scores and counters, not its answers: both channels report it.
    void juniorSaveGivesTheEpp5Report() {
        writeFile(path("Lea"), "WORIBELS;F;00;Segpa;02/12/26;1\r\n 05 12 07\r\n 10 11 12 03 04 05\r\n\r\n\r\n\r\n");
        const Run exported = admin({"export-text", "Lea"});
        QCOMPARE(exported.err, "");
        QCOMPARE(exported.exitCode, 0);
        const std::string text = readFile(path("LEA.txt"));
        QVERIFY(text.find("ORIBEL - EPP5 - R\xE9sultats de l'Exploration Personnalit\xE9 Professionnelle") !=
                std::string::npos);
        QVERIFY(text.find("Oui vraiment :") != std::string::npos);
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

    void printTellsEachSave() {
        const Run run = admin({"print", "--simplified", "Martin", "notes", "absent", "Durand"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(files("Impressions", {"*.pdf"}).size(), 2);
        const QStringList printed = lines(run.out);
        QCOMPARE(printed.size(), 2);
        const QString martin = printedPdf(printed[0].toStdString(), "Martin");
        const QString durand = printedPdf(printed[1].toStdString(), "Durand");
        QVERIFY2(martin.contains("MARTIN") && durand.contains("DURAND"), run.out.c_str());
        QCOMPARE(run.err, "oribel-admin : " + std::string("notes n'est pas une sauvegarde de Oribel sous Windows") +
                              "\noribel-admin : absent : aucune sauvegarde de ce nom dans " + station() + "/\n");
    }

    void printWithoutThePrinterOfSiteIniPrintsNothing() {
        writeSite("Imprimante du couloir");
        const Run run = admin({"print", "Durand"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, "");
        QCOMPARE(run.err, "oribel-admin : Vous n'avez pas d'imprimante connectée\n");
        QVERIFY(!QFile::exists(path("Impressions")));
    }

    // The line for Site.ini holds a salted hash of the code typed, which the station accepts.
    void operatorCodeGivesTheLineOfSiteIni_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("code");
        QTest::newRow("line") << "Tilleuls 2026\n" << "Tilleuls 2026";
        QTest::newRow("CR LF") << "1234\r\n" << "1234";
        QTest::newRow("no end of line") << "1234" << "1234";
        QTest::newRow("first line only") << "1234\n5678\n" << "1234";
        QTest::newRow("accents") << "Clé été\n" << "Clé été";
    }
    void operatorCodeGivesTheLineOfSiteIni() {
        QFETCH(QString, input);
        QFETCH(QString, code);
        const Run run = admin({"code-operateur"}, true, input.toStdString());
        QCOMPARE(run.err, "");
        QCOMPARE(run.exitCode, 0);
        const QRegularExpression form(R"(^CodeOperateur=pbkdf2-sha256\$100000\$[0-9a-f]{32}\$[0-9a-f]{64}\n$)");
        QVERIFY2(form.match(QString::fromStdString(run.out)).hasMatch(), run.out.c_str());
        const std::string stored = parseSiteIdentity("NomSite=CIO\n" + run.out).CodeOperateur;
        QVERIFY(codeOperateurCorrect(stored, code.toStdString()));
        QVERIFY(!codeOperateurCorrect(stored, code.toStdString() + "x"));
        QVERIFY(!codeOperateurCorrect(stored, stored));
        // Another salt each time.
        QVERIFY(admin({"code-operateur"}, true, input.toStdString()).out != run.out);
        // Nothing is written in the station directory.
        QCOMPARE(readFile(path("Site.ini")).find("CodeOperateur"), std::string::npos);
    }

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

    void consoleDialogsTellAndAnswerNo_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<DialogAnswer>("answer");
        QTest::newRow("Ok") << MessageButtons::Ok << DialogAnswer::Ok;
        QTest::newRow("OkCancel") << MessageButtons::OkCancel << DialogAnswer::Ok;
        QTest::newRow("YesNo") << MessageButtons::YesNo << DialogAnswer::No;
        QTest::newRow("YesNoCancel") << MessageButtons::YesNoCancel << DialogAnswer::No;
    }
    void consoleDialogsTellAndAnswerNo() {
        QFETCH(MessageButtons, buttons);
        QFETCH(DialogAnswer, answer);
        std::ostringstream err;
        ConsoleDialogs dialogs(err);
        QCOMPARE(dialogs.message("Première ligne\r\nseconde\rligne\r\n", "ORIBEL", MessageIcon::Warning, buttons),
                 answer);
        QCOMPARE(err.str(), "oribel-admin : Première ligne\nseconde\rligne\n\n");
        QVERIFY(!dialogs.input("Nom ?", "ORIBEL", "Martin"));
        QVERIFY(!dialogs.secret("Code ?", "ORIBEL"));
        QCOMPARE(err.str(), "oribel-admin : Première ligne\nseconde\rligne\n\n");
    }

    void aCommandWorksThroughItsContext() {
        std::ostringstream out;
        std::ostringstream err;
        RecordingDialogs dialogs;
        SilentProgress progress;
        int argc = 0;
        std::istringstream in;
        AdminContext context{station(), in, out, err, m_clock, dialogs, progress, modulesStation(), argc, nullptr};
        QCOMPARE(exportTextCommand().run(context, {"notes", "Martin"}), 1);
        QCOMPARE(dialogs.messages, std::vector<std::string>{std::string("notes n'est pas une sauvegarde de Oribel sous Windows")});
        QCOMPARE(out.str(), "Martin : " + station() + "/MARTIN.txt\n");
        QCOMPARE(err.str(), "");
    }

    // The program itself: its arguments and streams reach the tool, the current directory is the
    // station, and printing goes offscreen when there is no display.
    void programPrintsInTheCurrentDirectoryWithoutADisplay() {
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
        QVERIFY(codeOperateurCorrect(run.out.substr(14, run.out.size() - 15), "1234"));
    }

    void programWritesTheHelpOnItsOutput() {
        const Run run = program({"--help"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, usage());
        QCOMPARE(run.err, "");
    }
};

QTEST_MAIN(AdminToolTest)
#include "AdminToolTest.moc"
