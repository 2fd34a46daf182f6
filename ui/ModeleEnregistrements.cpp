/*
 * Makes the cells and headers of the record tables. ItemValeur picks a table item from a column's
 * key and the kind of its value. PoseColonnes fills an emptied table's titles, then sets a tooltip
 * on each header item that exists.
 */
#include "ModeleEnregistrements.h"

#include "ElementsAnalyse.h"

namespace korvalo {

namespace {

QString TexteVerdict(const std::string& verdict, Idiome langue) {
  if (verdict == "better") return T(TA::Meilleur, langue);
  if (verdict == "worse") return T(TA::Moins, langue);
  if (verdict == "none") return T(TA::Indistinct, langue);
  return QString();
}

}  // namespace

QTableWidgetItem* ItemValeur(const std::string& cle, const TValeurColonne& v, int decimales, Idiome langue) {
  const auto* texte = std::get_if<std::string>(&v);
  // The verdict key is tested before the value's kind, so a number under it gives an empty verdict
  // text, which TexteVerdict turns into an empty cell.
  if (cle == "verdict") return new QTableWidgetItem(TexteVerdict(texte ? *texte : std::string(), langue));
  if (!texte) return new TItemNombre(ValeurReelle(v), decimales);
  // rfind at position 0 is a prefix test: only a one-character text under a "system..." key
  // becomes a system item.
  if (cle.rfind("system", 0) == 0 && texte->size() == 1) return ItemSysteme(IndiceSysteme(texte->front()));
  return new QTableWidgetItem(QString::fromStdString(*texte));
}

void PoseColonnes(QTableWidget* table, const QStringList& titres, const QStringList& bulles) {
  Remplit(table, titres);
  for (int c = 0; c < bulles.size(); ++c)
    if (QTableWidgetItem* entete = table->horizontalHeaderItem(c)) entete->setToolTip(bulles[c]);
}

}  // namespace korvalo
