/*
 * Shows the statistics screens as four pages stacked in one modal window and lets a controller
 * decide which one is in front. A click runs its action on the controller, then refresh() reads
 * the controller's state back and shows the matching page, or closes the window. Actions that may
 * read a long file go through lire(), which drives the progress bar while they work. The results
 * stay in the controller: showTable() copies them into the two tables and showChart() draws them
 * as text rows and bars. Positions are given in twips of the design frame, while the late
 * adjustments of the chart and the tables work in pixels.
 */
#include "statistics/StatisticsWindow.h"

#include "personality/EppBank.h"
#include "station/Station.h"
#include "statistics/BackBmpCtl.h"
#include "widgets/AccessibleText.h"
#include "widgets/ChartPicture.h"
#include "widgets/ResultCharts.h"
#include "widgets/ScaledScreen.h"
#include "widgets/ScreenParts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace oribel {

namespace {

// The design frame of the screens, in twips.
constexpr double Largeur = 9660;
// Buttons "Fin" stand at the bottom of the 7200 twips every screen ratio maps to the screen's height.
constexpr double FinHaut = 6450;

// Chart pictures of Stat3, in twips of the design frame.
constexpr double GraphiqueHaut = 1500;
constexpr double GraphiqueHauteur = 4650;
// From 1500 the charts reach down to 6150, which leaves 300 twips above the "Fin" button at 6450.
constexpr double LignesGauche = 3000;
// Width of text and bars together, gap included: 3000 + 6300 = 9300, inside the 9660 of the frame.
constexpr double GraphiqueLargeur = 6300;
// The text takes the width its lines need (showChart); the bars keep at least this much.
constexpr double LignesSatisfaction = 3300;
// With this least width and the gap taken off, the text can have at most 6300 - 900 - 100 = 5300
// twips.
constexpr double BarresMin = 900;
constexpr double Ecart = 100;

// Works on a copy of the label's palette and gives it back. No colour group is named, so the
// colour also holds while the label is disabled or its window inactive.
void colorer(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

// The item has no owner until setItem() hands it to a table, which then deletes it, also when a
// later item takes its cell.
QTableWidgetItem* cellule(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    // Leaving out ItemIsEditable keeps the cell read-only whatever edit triggers its table has.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// Builds all four pages at once, before the first refresh(), because refresh() and ecran() go
// through every page pointer and look up headings inside the pages.
StatisticsWindow::StatisticsWindow(Station& station, Navigator& navigator, QWidget* over)
    : QWidget(over), m_station(station), m_controller(station, navigator) {
    // Without this flag a widget with a parent would be drawn inside it instead of standing as a
    // window of its own.
    setWindowFlags(Qt::Window);
    setWindowModality(Qt::ApplicationModal);
    // Closing destroys the window, so it has to be created with new. Qt defers the deletion to the
    // event loop, which lets a click handler finish after refresh() has called close().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Statistiques");
    QWidget* screen = over ? over->window() : nullptr;
    // Covers the window it was opened over exactly; with no parent it falls back to 1024 x 768.
    setGeometry(screen ? screen->geometry() : QRect(0, 0, 1024, 768));
    m_twips = ScaledScreen::twipsPerPixel(screen ? screen : this);

    buildStats();
    buildStat4();
    buildStat2();
    buildStat3();
    for (ScaledScreen* page : {m_stats, m_stat4, m_stat2, m_stat3}) {
        page->setGeometry(rect());
        page->applyLayout(station.ratios, m_twips);
    }
    // Heading and text sizes that follow the width.
    ecran("Stats")->findChild<QLabel*>("Titre")->setFont(designFont("Arial", 10 * station.ratios.x, true));
    ecran("Stat4")->findChild<QLabel*>("Texte")->setFont(designFont("Arial", 6 * station.ratios.x));
    m_populations->setFont(designFont("Arial", 7 * station.ratios.y));
    m_limites->setFont(designFont("Arial", 6.5 * station.ratios.y));
    // On a 4:3 screen the texts grow as much as the buttons' widths: they are made to fit.
    for (ScaledScreen* page : {m_stats, m_stat4, m_stat2, m_stat3})
        for (QPushButton* button : page->findChildren<QPushButton*>())
            page->fitTextToWidth(button);

    // Created after the pages and as their sibling, so it can lie over any of them; lire() still
    // raises it because pages are raised too.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName("Progression");
    m_progress->setAccessibleName("Lecture des résultats");
    // Thousandths rather than percent, for a smoother bar; the %p of the format still shows a
    // percentage, 250 giving 25.
    m_progress->setRange(0, 1000);
    m_progress->setFormat("Lecture des résultats : %p %");
    const int barWidth = width() / 2;
    m_progress->setGeometry((width() - barWidth) / 2, height() - height() / 12, barWidth, height() / 30);
    m_progress->hide();
    refresh();
}

ScaledScreen* StatisticsWindow::addScreen(const char* name) {
    auto* page = new ScaledScreen(this);
    page->setObjectName(name);
    page->setAccessibleName(name);
    page->setBackground(QColor(0, 128, 128));
    return page;
}

// The name only has to be unique within its page: "Fin" is used on all four, so a lookup must
// start from the page and not from the window.
QPushButton* StatisticsWindow::addButton(ScaledScreen* screen, const QString& name, const QString& text, double left,
                                         double top, double width, double height) {
    auto* button = new QPushButton(screen);
    button->setObjectName(name);
    showText(button, text);
    button->setFont(designFont("Arial", 9.75, true));
    screen->place(button, ControlKind::CommandButton, left, top, width, height, 9.75);
    return button;
}

// Every button is wired through here so that no action can leave the display behind the
// controller's state. The action comes first, as refresh() shows what it has changed. With this as
// context object, the connection ends with the window.
void StatisticsWindow::onClick(QPushButton* button, std::function<void()> action) {
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        refresh();
    });
}

QLabel* StatisticsWindow::addHeading(ScaledScreen* screen, const QString& name, const QString& text, double top,
                                     double fontSize) {
    auto* label = new QLabel(screen);
    label->setObjectName(name);
    showText(label, text);
    label->setFont(designFont("Arial", fontSize, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    colorer(label, Yellow);
    // Margins of 300 on both sides: 9660 - 600 = 9060 wide.
    screen->place(label, ControlKind::Label, 300, top, Largeur - 600, 600, fontSize);
    return label;
}

void StatisticsWindow::buildStats() {
    m_stats = addScreen("Stats");
    // Black at the top to purple at the bottom.
    auto* fond = new BackBmpCtl(m_stats);
    fond->setFloodStartColor(0x000000);
    // Blue is the high byte and red the low one; 0x800080 has the same value in both, so it reads
    // the same in either order.
    fond->setFloodEndColor(0x800080);
    fond->setFloodStyle(1);
    // The heading and the buttons are created after the painter because it must be the page's
    // first control, the one that never gets a shadow.
    QLabel* titre = addHeading(m_stats, "Titre", "Eléments statistiques", 900, 10);
    colorer(titre, Qt::white);
    // Lefts and widths are chosen to centre the buttons in the frame: 1830 + 6000 + 1830 = 9660,
    // and 3930 + 1800 + 3930 for "Fin".
    QPushButton* etalonnage = addButton(m_stats, "Fabrication", "Fabrication des étalonnages", 1830, 2100, 6000);
    QPushButton* satisfaction =
        addButton(m_stats, "Satisfaction", "Répartition du taux de satisfaction", 1830, 3000, 6000);
    QPushButton* classement = addButton(
        m_stats, "Classement", "Classement des activités du module EAR jugées très intéressantes ", 1830, 3900, 6000);
    QPushButton* fin = addButton(m_stats, "Fin", "Fin", 3930, 5550, 1800);
    auto* fichier = new QLabel(m_stats);
    fichier->setObjectName("Fichier");
    // Asked for once, while the page is built; refresh() does not renew this text.
    showText(fichier, QString::fromStdString(m_controller.fichiersLus()));
    fichier->setAlignment(Qt::AlignCenter);
    fichier->setFont(designFont("Arial", 8.25));
    colorer(fichier, Qt::white);
    m_stats->place(fichier, ControlKind::Label, 300, 6750, Largeur - 600, 300, 8.25);

    onClick(etalonnage, [this] {
        // The building screen is in front while the file is read.
        m_stats->hide();
        // The page is switched by hand here because refresh() only runs once the whole action is
        // over. It then shows the page the controller has reached.
        m_stat4->show();
        m_stat4->raise();
        // Comes after the raise() above: lire() raises the progress bar in turn, which would
        // otherwise lie under the page. The table is filled only when the building has returned.
        lire([this](const ProgressionLecture& progression) { m_controller.fabriquerEtalonnage(progression); });
        showTable();
    });
    onClick(satisfaction, [this] { m_controller.choisirMode(ModeStatistique::Satisfaction); });
    onClick(classement, [this] { m_controller.choisirMode(ModeStatistique::Classement); });
    onClick(fin, [this] { m_controller.fin(); });
}

void StatisticsWindow::buildStat4() {
    m_stat4 = addScreen("Stat4");
    addHeading(m_stat4, "Titre", "Fabrication Etalonnage", 240, 18);
    auto* texte = new QLabel(m_stat4);
    texte->setObjectName("Texte");
    showText(texte, QString::fromStdString(StatisticsController::texteFabrication()).remove('\r'));
    texte->setWordWrap(true);
    texte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colorer(texte, Qt::white);
    m_stat4->place(texte, ControlKind::Label, 600, 900, Largeur - 1200, 1500, 6);

    auto* onglets = new QTabWidget(m_stat4);
    onglets->setObjectName("Etalonnages");
    m_stat4->place(onglets, ControlKind::Frame, 600, 2400, Largeur - 1200, 3900, 7.5);
    m_populations = new QTableWidget(0, 4);
    m_populations->setObjectName("Populations");
    m_populations->setAccessibleName("Populations de l'étalonnage");
    m_populations->setHorizontalHeaderLabels({"Population", "Élèves", "Observation", "Points des valeurs"});
    m_limites = new QTableWidget(0, 0);
    m_limites->setObjectName("Limites");
    m_limites->setAccessibleName("Limites des classes de l'EPP");
    for (QTableWidget* table : {m_populations, m_limites}) {
        // Only the limits have named rows, the categories; the populations carry their name in the
        // first column.
        table->verticalHeader()->setVisible(table == m_limites);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
    }
    onglets->addTab(m_populations, "Populations");
    onglets->addTab(m_limites, "Limites de l'EPP (classes 1|2|3|4|5)");
    // The table's resizes reach eventFilter(), which fits the type again. Until showTable() gives
    // the table rows and columns, fitLimites() returns at once.
    m_limites->installEventFilter(this);

    QPushButton* fin = addButton(m_stat4, "Fin", "Fin", 3930, FinHaut, 1800);
    onClick(fin, [this] { m_controller.finFabrication(); });
}

void StatisticsWindow::buildStat2() {
    m_stat2 = addScreen("Stat2");
    // Left empty because the heading depends on the mode: refresh() writes it and fits it to its
    // place.
    addHeading(m_stat2, "Titre", "", 900, 18);
    const struct {
        const char* name;
        const char* text;
        char sexe;
    } choix[] = {{"Fille", "Sur la population Fille", 'F'},
                 {"Garcon", "Sur la population Garçon", 'G'},
                 {"Ensemble", "Sur l'ensemble", 0}};
    double top = 2400;
    for (const auto& c : choix) {
        QPushButton* button = addButton(m_stat2, c.name, c.text, 2830, top, 4000);
        // Copied by value, since the click comes long after the local array has gone.
        const char sexe = c.sexe;
        onClick(button, [this, sexe] { m_controller.choisirSexe(sexe); });
        top += 900;
    }
    QPushButton* fin = addButton(m_stat2, "Fin", "Fin", 3930, FinHaut, 1800);
    onClick(fin, [this] { m_controller.finSexe(); });
}

// Lays out the level buttons on the left and the chart on the right. The chart stays empty until a
// level is clicked, and its two parts get their final widths in showChart().
void StatisticsWindow::buildStat3() {
    m_stat3 = addScreen("Stat3");
    addHeading(m_stat3, "Titre", "Taux de satisfaction", 300, 18);
    const std::vector<std::string> niveaux = m_controller.libellesNiveaux();
    // Indexes niveaux from 0 to 4, so the controller must give at least five labels. The tops run
    // 1500, 2400, 3300, 4200, 5100, and the last button ends at 5700.
    for (int i = 0; i < 5; ++i) {
        QPushButton* button = addButton(m_stat3, QString("Niveau%1").arg(i + 1), QString::fromStdString(niveaux[i]),
                                        300, GraphiqueHaut + 900.0 * i, 2400, 600);
        onClick(button, [this, i] {
            lire([this, i](const ProgressionLecture& progression) { m_controller.choisirNiveau(i, progression); });
            showChart();
        });
    }
    m_titreGraphique = new QLabel(m_stat3);
    m_titreGraphique->setObjectName("TitreGraphique");
    m_titreGraphique->setFont(designFont("Arial", 9.75, true));
    m_titreGraphique->setWordWrap(true);
    colorer(m_titreGraphique, Qt::white);
    m_stat3->place(m_titreGraphique, ControlKind::Label, LignesGauche, GraphiqueHaut - 600, GraphiqueLargeur, 540,
                   9.75);
    m_lignes = addChart(m_stat3, "Comptes", ChartBackground, true, LignesGauche, GraphiqueHaut, LignesSatisfaction,
                        GraphiqueHauteur);
    // Starting place: left 3000 + 3300 + 100 = 6400 and width 6300 - 3300 - 100 = 2900, so the
    // right edge is at 9300.
    m_barres = addChart(m_stat3, "Graphique", ChartBackground, false, LignesGauche + LignesSatisfaction + Ecart,
                        GraphiqueHaut, GraphiqueLargeur - LignesSatisfaction - Ecart, GraphiqueHauteur);
    QPushButton* fin = addButton(m_stat3, "Fin", "Fin", 3930, FinHaut, 1800);
    onClick(fin, [this] { m_controller.finNiveau(); });
}

ScaledScreen* StatisticsWindow::ecran(const char* name) const {
    return findChild<ScaledScreen*>(name, Qt::FindDirectChildrenOnly);
}

// Qt counts a child as visible only when its window is shown too, so this gives null during the
// constructor, even though refresh() has already chosen a page.
ScaledScreen* StatisticsWindow::ecran() const {
    for (ScaledScreen* page : {m_stats, m_stat4, m_stat2, m_stat3})
        if (page->isVisible())
            return page;
    return nullptr;
}

// Brings the window in line with the controller and changes nothing in it, so it can be called at
// any time, including when nothing has moved.
void StatisticsWindow::refresh() {
    if (m_controller.ecran() == EcranStatistique::Ferme) {
        close();
        return;
    }
    const std::pair<ScaledScreen*, EcranStatistique> pages[] = {{m_stats, EcranStatistique::Stats},
                                                                {m_stat4, EcranStatistique::Stat4},
                                                                {m_stat2, EcranStatistique::Stat2},
                                                                {m_stat3, EcranStatistique::Stat3}};
    for (const auto& [page, which] : pages)
        page->setVisible(m_controller.ecran() == which);
    setWindowTitle(QString::fromStdString(m_controller.titreEcran()));
    setAccessibleName(windowTitle());
    // Every mode other than Satisfaction gets the heading of the ranking.
    const bool satisfaction = m_controller.mode() == ModeStatistique::Satisfaction;
    for (ScaledScreen* page : {m_stat2, m_stat3})
        showText(page->findChild<QLabel*>("Titre"),
                 satisfaction ? "Taux de satisfaction" : "Activités du module EAR jugées très intéressantes");
    // Skipped on the first call, made by the constructor, when no page is visible yet.
    if (ScaledScreen* front = ecran()) {
        front->raise();
        front->setFocus();
    }
    // The headings change with the mode: each takes the type that holds it in its place.
    for (ScaledScreen* page : {m_stat2, m_stat3})
        page->fitTextToPlace(page->findChild<QLabel*>("Titre"));
}

// Runs an action that reads a file. Only a long reading gets the bar and the wait cursor;
// otherwise the action receives a default-made progression and nothing is displayed.
void StatisticsWindow::lire(const std::function<void(const ProgressionLecture&)>& action) {
    if (!m_controller.lectureLongue()) {
        action({});
        return;
    }
    // A long file: the bar moves and the window repaints, but no click is taken until the end.
    m_progress->setValue(0);
    m_progress->show();
    m_progress->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    action([this](std::uint64_t lus, std::uint64_t taille) {
        // Multiplied before dividing to keep the fraction: 512 of 2048 bytes gives 512000 / 2048 =
        // 250. A size of zero leaves the bar at 0 instead of dividing by it.
        m_progress->setValue(taille ? static_cast<int>(lus * 1000 / taille) : 0);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    m_progress->hide();
}

// Fills both tables from the controller's blocks, so it must follow fabriquerEtalonnage(). It can
// run again: the row counts are set anew and new items replace the old.
void StatisticsWindow::showTable() {
    const auto& blocs = m_controller.tableauEtalonnage();
    m_populations->setRowCount(static_cast<int>(blocs.size()));
    for (int row = 0; row < static_cast<int>(blocs.size()); ++row) {
        const LigneEtalonnage& bloc = blocs[static_cast<std::size_t>(row)];
        // Only blocks whose key ends in VALEUR show their texts as points; for the others the
        // column stays blank. The texts of the first blocks appear in the limits table instead.
        const bool valeurs = bloc.cle.ends_with("VALEUR");
        const QString observation = QString::fromStdString(observationEtalonnage(bloc));
        QStringList points;
        for (const std::string& texte : bloc.texte)
            points << QString::fromStdString(texte);
        m_populations->setItem(row, 0, cellule(QString::fromStdString(bloc.cle + " — " + bloc.description)));
        m_populations->setItem(row, 1, cellule(QString::number(bloc.eleves), Qt::AlignRight | Qt::AlignVCenter));
        m_populations->setItem(row, 2, cellule(observation));
        m_populations->setItem(row, 3, cellule(valeurs ? points.join("  ") : QString()));
        // Rows with an observation are tinted across all four columns. The items must already be
        // in the table, since item() gives null for an empty cell.
        if (!observation.isEmpty())
            for (int column = 0; column < 4; ++column)
                m_populations->item(row, column)->setBackground(QColor(255, 235, 180));
    }
    m_populations->resizeColumnsToContents();
    m_populations->horizontalHeader()->setStretchLastSection(true);

    // The EPP limits: one row per category, one column per population.
    const int populations = static_cast<int>(NombrePopulations);
    m_limites->setRowCount(CategoriesEPP);
    m_limites->setColumnCount(populations);
    QStringList colonnes;
    for (int p = 0; p < populations && p < static_cast<int>(blocs.size()); ++p)
        colonnes << QString::fromStdString(blocs[static_cast<std::size_t>(p)].cle);
    m_limites->setHorizontalHeaderLabels(colonnes);
    QStringList categories;
    // Categories are numbered from 1 in EppBank and rows from 0, hence k + 1.
    for (int k = 0; k < CategoriesEPP; ++k)
        categories << QString::fromStdString(std::string(EppBank::categoryInfo(k + 1).chartLabel)).trimmed();
    m_limites->setVerticalHeaderLabels(categories);
    // The first NombrePopulations blocks are the columns, in block order, and each must hold at
    // least CategoriesEPP texts. Having fewer blocks leaves the last columns without items, which
    // fitLimites() allows for.
    for (int p = 0; p < populations && p < static_cast<int>(blocs.size()); ++p)
        for (int k = 0; k < CategoriesEPP; ++k) {
            const LigneEtalonnage& bloc = blocs[static_cast<std::size_t>(p)];
            auto* item = cellule(QString::fromStdString(bloc.texte[static_cast<std::size_t>(k)]), Qt::AlignCenter);
            if (bloc.limitesReprises)
                item->setForeground(QColor(128, 128, 128));
            m_limites->setItem(k, p, item);
        }
    m_limites->resizeColumnsToContents();
    m_limites->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fitLimites();
}

// Six populations side by side: on a small screen the limits take a smaller type rather than wrap in their
// cells. Their category column gets the width of its longest name; the scroll bar is counted in. Done again
// each time the table is resized: it is on a tab that gets its size when first shown.
void StatisticsWindow::fitLimites() {
    if (m_limites->columnCount() == 0 || m_limites->rowCount() == 0)
        return;
    QStyle* style = m_limites->style();
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_limites) + 1;
    const int margeEntete = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_limites->verticalHeader());
    const int place = m_limites->width() - 2 * m_limites->frameWidth() -
                      style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_limites->verticalScrollBar());
    // Starts from the design size each time, not from the current font, so the type grows back
    // when the table gets wider.
    QFont font = designFont("Arial", 6.5 * m_station.ratios.y);
    int entete = 0;
    // Besides answering whether every limit fits its column, this sets entete for the size just
    // measured, as a wider category column leaves less to the others.
    const auto tient = [&] {
        const QFontMetricsF metrics(font);
        double noms = 0;
        for (int row = 0; row < m_limites->rowCount(); ++row)
            if (const QTableWidgetItem* nom = m_limites->verticalHeaderItem(row))
                noms = std::max(noms, metrics.horizontalAdvance(nom->text()));
        entete = static_cast<int>(std::ceil(noms)) + 2 * margeEntete + 2;
        // Each column less its grid line.
        const double colonne = static_cast<double>(place - entete) / m_limites->columnCount() - 1;
        // For example, a place of 640 with a header of 100 and 6 columns gives 540 / 6 - 1 = 89
        // pixels; with a marge of 3, a text may be 83 wide.
        for (int row = 0; row < m_limites->rowCount(); ++row)
            for (int column = 0; column < m_limites->columnCount(); ++column)
                if (const QTableWidgetItem* item = m_limites->item(row, column);
                    item && metrics.horizontalAdvance(item->text()) + 2 * marge > colonne)
                    return false;
        return true;
    };
    // tient() has to be tested first: it then runs for the last size as well, and entete matches
    // the font set below. The steps stop at exactly 6 points, even if the texts are still too
    // wide.
    while (!tient() && font.pointSizeF() > 6)
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.25));
    m_limites->setFont(font);
    m_limites->verticalHeader()->setFixedWidth(entete);
}

bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Fitting changes the font and the header's width, not the size of the table itself, so it
    // does not set off another resize. The event is passed on and the table still handles it.
    if (watched == m_limites && event->type() == QEvent::Resize)
        fitLimites();
    return QWidget::eventFilter(watched, event);
}

// Draws the controller's current result in two passes: the first gives the text, whose width
// decides what is left for the bars, and the second gives the bars for that width.
void StatisticsWindow::showChart() {
    const double f = m_station.ratios.y;
    const double rx = m_station.ratios.x;
    const auto pixels = [this](double twips) { return static_cast<int>(std::lround(twips / m_twips)); };
    // Satisfaction is looked at before the ranking. With neither, the chart is empty and both
    // pictures are simply cleared.
    const auto graphique = [this, f](double largeur) {
        if (const auto& satisfaction = m_controller.satisfaction())
            return graphiqueSatisfaction(*satisfaction, f, largeur);
        if (const auto& classement = m_controller.classement())
            return graphiqueClassement(*classement, m_controller.activites(), f, largeur);
        return Graphique{};
    };
    // The text takes the width of its longest line, as far as the bars keep their least width; beyond that, on a
    // screen narrower for its height, its type gets smaller. The activity sentences are in a smaller type than
    // the counts.
    const std::vector<std::string> lignes = graphique(0).lignes;
    QFont font = designFont("Courier New", (m_controller.classement() ? 7.0 : 8.5) * f, true);
    const int total = pixels(GraphiqueLargeur * rx);
    const int ecart = pixels(Ecart * rx);
    // At ratio 1 and 15 twips per pixel: 420 in total, a gap of 7 and 60 for the bars leave 353
    // for the text.
    const int place = total - ecart - pixels(BarresMin * rx);
    const auto largeurTexte = [&lignes](const QFont& police) {
        double plusLongue = 0;
        for (const std::string& ligne : lignes)
            plusLongue = std::max(plusLongue, QFontMetricsF(police).horizontalAdvance(QString::fromStdString(ligne)));
        return static_cast<int>(std::ceil(plusLongue)) + 4; // the picture's margin on both sides
    };
    while (largeurTexte(font) > place && font.pointSizeF() > 6)
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
    // Text still too wide at 6 points is held to its place, so the bars never get less than their
    // minimum.
    const int texte = std::min(largeurTexte(font), place);
    m_lignes->setFont(font);
    m_lignes->setGeometry(pixels(LignesGauche * rx), m_lignes->y(), texte, m_lignes->height());
    // The bars take all the rest, and the right edge stays put whatever the text's width: with the
    // numbers above and a text of 300, they get 420 - 300 - 7 = 113 pixels.
    m_barres->setGeometry(m_lignes->x() + texte + ecart, m_barres->y(), total - texte - ecart, m_barres->height());

    QString titre;
    if (m_controller.satisfaction())
        titre = QString::fromStdString("Taux de satisfaction :" + m_controller.choix().partieSexe() +
                                       m_controller.choix().partieNiveau());
    else if (m_controller.classement())
        titre = QString::fromStdString("Très intéressant :" + m_controller.choix().partieSexe() +
                                       m_controller.choix().partieNiveau());
    showText(m_titreGraphique, titre.simplified());
    m_lignes->clear();
    m_barres->clear();
    // Text rows and bars share their height: the text is centred on the bar.
    const Graphique dessin = graphique(m_barres->width() * m_twips - 200 * rx);
    fillChart(m_lignes, dessin.lignes, {}, dessin.hauteurLigne, m_twips);
    // Uses the same row height as the text, so each row stays level with its bar. The last value
    // follows the height ratio but stays at 4 or more: 0.5 gives 3, raised to 4, and 1.5 gives 9.
    fillChart(m_barres, {}, dessin.barres, dessin.hauteurLigne, m_twips, std::max(4, int(6 * f)));
    m_lignes->update();
    m_barres->update();
}

// Escape does what the "Fin" button of the current page does, including the refresh() afterwards,
// which closes the window if the controller has reached Ferme. Other keys get the default
// handling.
void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (m_controller.ecran()) {
    case EcranStatistique::Stats:
        m_controller.fin();
        break;
    case EcranStatistique::Stat4:
        m_controller.finFabrication();
        break;
    case EcranStatistique::Stat2:
        m_controller.finSexe();
        break;
    case EcranStatistique::Stat3:
        m_controller.finNiveau();
        break;
    case EcranStatistique::Ferme:
        break;
    }
    refresh();
}

} // namespace oribel
