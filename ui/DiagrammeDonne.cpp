/*
 * Builds a deal diagram for display and paints it. FaitDiagramme and FaitDiagrammeCompte fill a
 * TDiagramme for seats 1..NB_SIEGES, each holding its high-card points and its value under a
 * system or a count. TDiagrammeDonne keeps one such diagram, and Montre, Efface and FaitLangue
 * each change its state and then ask for a repaint. paintEvent places the four hands around the
 * widget, the double-dummy table in the middle and a footer at the bottom. All of these are
 * measured from the font's line spacing, so they scale with the font.
 */
#include "DiagrammeDonne.h"

#include <QPainter>

#include "Evaluation.h"
#include "Textes.h"
#include "TextesFenetreAnalyse.h"
#include "VariablesGlobales.h"

namespace korvalo {

namespace {

// Suits 1..4: spades, hearts, diamonds, clubs.
constexpr QStringView Symboles[5] = {QStringView(), u"\u2660", u"\u2665", u"\u2666", u"\u2663"};
// Suits 2 and 3 are hearts and diamonds, following the Symboles order, so this decides which suit
// symbols are drawn in red.
bool Rouge(int couleur) { return couleur == 2 || couleur == 3; }
const QColor RougeCarte(0xC0, 0x10, 0x10);

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

int PointsHonneursMain(const TMain& main) {
  int total = 0;
  // Each suit's holding is masked down to its honour bits, and the result is used as an index into
  // the PointsHonneurs table. The points of suits 1..NB_COULEURS are summed; index 0 is not used.
  for (int i = 1; i <= NB_COULEURS; ++i) total += PointsHonneurs[main[i] & MASQUE_HONNEURS];
  return total;
}

QString CartesEnTexte(std::uint16_t holding, Idiome langue) {
  // The card letters of the language: A K Q J T, or A R D V 10.
  static const char* const Anglais[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
  // Bit r of the holding is rank r, with 0 for the two and 12 for the ace. For example, bits 12,
  // 11, 8, 5 and 0 give "AKT72" in English and "AR1072" in French. Bits above 12 are ignored.
  static const char* const Francais[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R", "A"};
  const char* const* rangs = langue == Idiome::Anglais ? Anglais : Francais;
  QString texte;
  // Walks from the ace down so that the highest card comes first.
  for (int r = 12; r >= 0; --r)
    if (holding & (1u << r)) texte += QLatin1String(rangs[r]);
  // A void yields no letters, so it is shown as a dash instead of blank space.
  return texte.isEmpty() ? QStringLiteral("\u2014") : texte;
}

TDiagramme FaitDiagramme(const TDonneReference& donne, int numero, int systeme, const TParametresSysteme& parametres) {
  TDiagramme d;
  d.Donne = donne;
  d.Numero = numero;
  const char lettre = LettreSysteme(systeme);
  for (int p = 1; p <= NB_SIEGES; ++p) {
    d.Hcp[p] = PointsHonneursMain(donne.Mains[p]);
    int codes[5] = {};
    // codes is filled by CalculeCouleurLongue from the whole deal for seat p and then passed to
    // EvalueMain. PHo receives an output that is not used here.
    CalculeCouleurLongue(donne.Mains, p, codes);
    int PHo = 0;
    // NomSysteme, Unite and Observation stay empty here.
    d.Points[p] = EvalueMain(donne.Mains[p], codes, PHo, lettre, parametres);
  }
  return d;
}

TDiagramme FaitDiagrammeCompte(const TDonneReference& donne, int numero, const TRegleCompte& compte) {
  TDiagramme d;
  d.Donne = donne;
  d.Numero = numero;
  for (int p = 1; p <= NB_SIEGES; ++p) {
    d.Hcp[p] = PointsHonneursMain(donne.Mains[p]);
    // For an LTC count, Points holds the hand's losers and the long-suit evaluation is skipped.
    if (compte.Sorte == SorteCompte::Ltc) {
      d.Points[p] = PerdantesLtc(donne.Mains[p]);
      continue;
    }
    int codes[5] = {};
    CalculeCouleurLongue(donne.Mains, p, codes);
    int PHo = 0;
    d.Points[p] = EvalueMainCompte(donne.Mains[p], codes, compte, PHo);
  }
  return d;
}

TDiagrammeDonne::TDiagrammeDonne(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DiagrammeDonne"));
  // Auto-filled background: the widget still shows its colour when vide_ makes paintEvent return
  // at once.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xF4, 0xF8, 0xF2));
  setPalette(p);
}

void TDiagrammeDonne::Montre(const TDiagramme& diagramme) {
  d_ = diagramme;
  vide_ = false;
  update();
}

void TDiagrammeDonne::Efface() {
  vide_ = true;
  update();
}

void TDiagrammeDonne::FaitLangue(Idiome langue) {
  langue_ = langue;
  update();
}

void TDiagrammeDonne::paintEvent(QPaintEvent*) {
  // An empty diagram draws nothing over the background.
  if (vide_) return;
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  QFont police = font();
  const QFontMetrics fm(police);
  const int ligne = fm.lineSpacing();
  const int W = width(), H = height();

  // One hand: its seat, HCP and points, then a line per suit.
  auto main = [&](int siege, int x, int y) {
    QFont gras = police;
    gras.setBold(true);
    g.setFont(gras);
    g.setPen(Qt::black);
    // Entry 0 is filler so that the seat number 1..4 indexes the table directly.
    const TA noms[5] = {TA::Nord, TA::Nord, TA::Est, TA::Sud, TA::Ouest};
    g.drawText(x, y + fm.ascent(), Q(TexteFenetre(noms[siege], langue_)));
    g.setFont(police);
    g.drawText(x, y + ligne + fm.ascent(),
               QStringLiteral("%1 %2 · %3 %4")
                   .arg(d_.Hcp[siege])
                   .arg(Q(TexteFenetre(TA::Hcp, langue_)))
                   .arg(d_.Points[siege])
                   .arg(d_.Unite.isEmpty() ? Q(TexteFenetre(TA::PointsSysteme, langue_)) : d_.Unite));
    for (int c = 1; c <= NB_COULEURS; ++c) {
      const int yy = y + (c + 1) * ligne + fm.ascent();
      g.setPen(Rouge(c) ? RougeCarte : Qt::black);
      g.drawText(x, yy, Symboles[c].toString());
      g.setPen(Qt::black);
      // The cards start after the width of a spade and a space, so all four suit lines line up.
      g.drawText(x + fm.horizontalAdvance(QStringLiteral("\u2660 ")), yy, CartesEnTexte(d_.Donne.Mains[siege][c], langue_));
    }
  };
  const int hauteurMain = 6 * ligne;
  const int largeurMain = fm.horizontalAdvance(QStringLiteral("00 HCP · 00 points  ")) + 8;
  const int marge = ligne / 2;
  main(1, W / 2 - largeurMain / 3, marge);
  // South sits above the three lines kept for the footer, so the two never overlap.
  main(3, W / 2 - largeurMain / 3, H - hauteurMain - 3 * ligne - marge);
  main(4, marge, H / 2 - hauteurMain / 2 - ligne);
  main(2, W - largeurMain - marge, H / 2 - hauteurMain / 2 - ligne);

  // The double-dummy table in the middle: declarer by row, strain by column.
  const int col = fm.horizontalAdvance(QStringLiteral("MM")) + 6;
  // Column 0 holds the seat letter and columns 1..5 hold the four suits and no-trump.
  const int largeurTable = col * 6;
  const int x0 = W / 2 - largeurTable / 2, y0 = H / 2 - 3 * ligne - ligne / 2;
  g.setPen(QColor(0x55, 0x55, 0x55));
  // The frame covers the title row, the header row and four seat rows, which makes six lines plus
  // a 4-pixel margin.
  g.drawRect(x0 - 4, y0 - ligne - 4, largeurTable + 8, 6 * ligne + 8);
  g.setPen(Qt::black);
  const QString titre = Q(TexteFenetre(TA::TableDoubleMort, langue_));
  g.drawText(QRect(x0 - col, y0 - ligne - 2, largeurTable + 2 * col, ligne), Qt::AlignCenter, titre);
  const TA sieges[5] = {TA::Nord, TA::Nord, TA::Est, TA::Sud, TA::Ouest};
  for (int s = 1; s <= 5; ++s) {
    const QString entete = s == 5 ? Q(TexteFenetre(TA::SansAtout, langue_)) : Symboles[s].toString();
    g.setPen(s <= 4 && Rouge(s) ? RougeCarte : Qt::black);
    g.drawText(QRect(x0 + s * col, y0, col, ligne), Qt::AlignCenter, entete);
  }
  g.setPen(Qt::black);
  for (int p = 1; p <= NB_SIEGES; ++p) {
    const int y = y0 + p * ligne;
    g.drawText(QRect(x0, y, col, ligne), Qt::AlignLeft | Qt::AlignVCenter, Q(TexteFenetre(sieges[p], langue_)).left(1));
    for (int s = 1; s <= 5; ++s)
      g.drawText(QRect(x0 + s * col, y, col, ligne), Qt::AlignCenter, QString::number(d_.Donne.Levees[p][s]));
  }

  // The deal's number, the system, the observation.
  const QString pied = QStringLiteral("%1 %2 · %3\n%4").arg(Q(TexteFenetre(TA::Donne, langue_))).arg(d_.Numero).arg(d_.NomSysteme, d_.Observation);
  // Wrapped when the window is narrow (a long French observation was cut).
  g.drawText(QRect(marge, H - 3 * ligne - marge, W - 2 * marge, 3 * ligne),
             Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, pied);
}

}  // namespace korvalo
