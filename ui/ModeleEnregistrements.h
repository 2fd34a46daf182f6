#pragma once
// The window's tables made from a record description (Enregistrements.h):
// the columns chosen, their titles and tooltips in the current language,
// each value with its decimals and sorted by it.

#include <QTableWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Enregistrements.h"

namespace korvalo {

// The item of a cell shown otherwise than as it is; null for the usual one.
using ItemParticulier = std::function<QTableWidgetItem*(const std::string& cle, const TValeurColonne& valeur)>;

// Empties the table and gives it these column titles and tooltips.
void PoseColonnes(QTableWidget* table, const QStringList& titres, const QStringList& bulles);
// The usual cell: a system letter (keys "system...") as ItemSysteme, a
// verdict in words in `langue`, another text as it is, a number as TItemNombre.
QTableWidgetItem* ItemValeur(const std::string& cle, const TValeurColonne& v, int decimales, Idiome langue);

template <class R>
class TModeleEnregistrements {
 public:
  // The columns of `cles`, in that order.
  TModeleEnregistrements(TDescription<R> description, const std::vector<std::string>& cles) {
    for (const std::string& c : cles) colonnes_.push_back({&Colonne(description, c), {}, {}, 0, {}});
  }

  // A column after those, known at run time only (a count's points): its
  // title and tooltip already in the table's language.
  void AjouteColonne(const QString& titre, const QString& bulle, int decimales,
                     std::function<TValeurColonne(const R&)> valeur) {
    colonnes_.push_back({nullptr, titre, bulle, decimales, std::move(valeur)});
  }

  // An empty table with the columns' titles and tooltips in `langue`.
  void Colonnes(QTableWidget* table, Idiome langue) const {
    QStringList titres, bulles;
    for (const TColonneModele& c : colonnes_) {
      titres << (c.Decrite ? QString::fromUtf8(Traduit(c.Decrite->Libelle, langue)) : c.Titre);
      bulles << (c.Decrite ? QString::fromUtf8(Traduit(c.Decrite->Lecture, langue)) : c.Bulle);
    }
    PoseColonnes(table, titres, bulles);
  }

  // One row a record, its words in `langue`.
  void Remplit(QTableWidget* table, const std::vector<const R*>& enregistrements, Idiome langue,
               const ItemParticulier& particulier = {}) const {
    table->setRowCount(static_cast<int>(enregistrements.size()));
    for (int rang = 0; rang < static_cast<int>(enregistrements.size()); ++rang)
      for (int c = 0; c < static_cast<int>(colonnes_.size()); ++c) {
        const TColonneModele& colonne = colonnes_[static_cast<std::size_t>(c)];
        const R& r = *enregistrements[static_cast<std::size_t>(rang)];
        if (!colonne.Decrite) {
          table->setItem(rang, c, ItemValeur("", colonne.Valeur(r), colonne.Decimales, langue));
          continue;
        }
        const TValeurColonne v = colonne.Decrite->Valeur(r);
        QTableWidgetItem* item = particulier ? particulier(colonne.Decrite->Cle, v) : nullptr;
        table->setItem(rang, c, item ? item : ItemValeur(colonne.Decrite->Cle, v, colonne.Decrite->Decimales, langue));
      }
  }

 private:
  struct TColonneModele {
    const TColonne<R>* Decrite;  // null for a column added at run time
    QString Titre, Bulle;
    int Decimales;
    std::function<TValeurColonne(const R&)> Valeur;
  };
  std::vector<TColonneModele> colonnes_;
};

}  // namespace korvalo
