/*
 * Turns the computed analysis records (precision, thresholds, floor and successes) into report
 * lines in three forms: CSV with "# key = value" identity lines on top, one-line JSON objects
 * built into a document, and fixed-width text in the requested language. Every report starts from
 * the same reference identity, rendered by LignesIdentiteCsv, IdentiteJson or LignesIdentiteTexte.
 * The CSV and JSON bodies come from the column descriptions of each record type, through
 * TableauCsv, ObjetsJson and ObjetJson. The text reports build their own rows from the anonymous
 * Cellule, Gauche, GaucheNom and Intervalle helpers, reading decimals from the same descriptions
 * so the text and the CSV agree.
 */
#include "FormatsAnalyse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "Bilingue.h"
#include "Simulation.h"
#include "Textes.h"
#include "TextesAnalyse.h"
#include "TextesFixes.h"
#include "TextesTranches.h"

namespace korvalo {

namespace {

// A fixed-width cell: the number with `decimales` decimals, right-aligned.
std::string Cellule(const TValeurColonne& v, int largeur, int decimales) {
  std::string s = ValeurTexte(v, decimales);
  // Pads on the left only: a text as wide as largeur or wider comes back whole, so an oversized
  // value widens its row instead of being cut. With largeur 9, "0.1234" becomes three spaces
  // followed by "0.1234".
  if (static_cast<int>(s.size()) < largeur) s.insert(0, static_cast<std::size_t>(largeur) - s.size(), ' ');
  return s;
}

std::string Cellule(const std::optional<double>& x, int largeur, int decimales) {
  // An absent value becomes a default TValeurColonne, so a missing number is printed the same way
  // ValeurTexte prints any empty column value.
  return Cellule(x ? TValeurColonne(*x) : TValeurColonne(), largeur, decimales);
}

// The column `cle` of a record, right-aligned in `largeur` with its decimals.
template <class R>
std::string Cellule(TDescription<R> d, const R& r, const char* cle, int largeur) {
  // The decimals come from the column description, so the text report keeps the same rounding as
  // the CSV and JSON built from that description.
  const TColonne<R>& c = Colonne(d, cle);
  return Cellule(c.Valeur(r), largeur, c.Decimales);
}

std::string Gauche(std::string s, std::size_t largeur) {
  // Width in characters, not bytes (names and texts may hold accents).
  std::size_t n = 0;
  // Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx). "é" is two bytes but
  // counts as one, so a name with accents still lines up.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  if (n < largeur) s.append(largeur - n, ' ');
  return s;
}

// A name in its column; a count's name may be longer than the systems': one space still parts it from the next.
std::string GaucheNom(const std::string& nom, std::size_t largeur) {
  std::string s = Gauche(nom, largeur);
  // When the name filled or overflowed the width, Gauche added no space, so one is appended here
  // to keep the next column apart.
  return s.back() == ' ' ? s : s + ' ';
}

std::string Intervalle(const TEstimation& e, int decimales) {
  // A missing bound blanks the whole interval at the width of the filled form: two cells of
  // decimales + 3 plus the space between them. With 4 decimals that is 2 × 7 + 1 = 15 spaces
  // inside the brackets.
  if (!e.Bas || !e.Haut) return "[" + std::string(static_cast<std::size_t>(2 * (decimales + 3) + 1), ' ') + "]";
  return "[" + Cellule(e.Bas, decimales + 3, decimales) + " " + Cellule(e.Haut, decimales + 3, decimales) + "]";
}

std::string LibelleVerdict(const std::string& v, Idiome langue) {
  if (v == "better") return TexteDAnalyse(TexteAnalyse::VerdictMieux, langue);
  if (v == "worse") return TexteDAnalyse(TexteAnalyse::VerdictMoins, langue);
  if (v == "none") return TexteDAnalyse(TexteAnalyse::VerdictAucun, langue);
  // Any other verdict string, including an empty one, prints as "-".
  return "-";
}

std::string Entier(long n) { return std::to_string(n); }

}  // namespace

std::string NomSysteme(char lettre) {
  const int s = NumeroSysteme(lettre);
  // Pointer arithmetic on the name table: for system number 1 the displayed name starts at its
  // second character, and every other system keeps its name whole.
  return NomsSystemesAffichage[s] + (s == 1);
}

std::string NomSysteme(char lettre, const TNomCompte& compte, Idiome langue) {
  // An empty count key means the row belongs to a plain system, so the name comes from the letter
  // alone.
  if (compte.Cle.empty()) return NomSysteme(lettre);
  return langue == Idiome::Anglais ? compte.Name : compte.Nom;
}

std::vector<std::string> LignesIdentiteCsv(const TIdentiteReference& id) {
  std::vector<std::string> l;
  l.push_back("# sha256 = " + id.Sha256);
  l.push_back("# lines = " + Entier(id.Lignes));
  // lines_used is written only when fewer lines were parsed than the file holds, and
  // repeated_deals only when it is non-zero.
  if (id.LignesUtilisees < id.Lignes) l.push_back("# lines_used = " + Entier(id.LignesUtilisees));
  if (id.DonnesRepetees > 0) l.push_back("# repeated_deals = " + Entier(id.DonnesRepetees));
  switch (id.Manifeste) {
    case EtatManifeste::Absent:
      l.push_back("# manifest = none");
      break;
    case EtatManifeste::Perime:
      l.push_back("# manifest = stale");
      break;
    case EtatManifeste::Valide:
      l.push_back("# manifest = valid");
      for (const auto& [cle, valeur] : id.Cles)
        if (cle != "sha256" && cle != "lines") l.push_back("# " + cle + " = " + valeur);
      break;
  }
  if (const auto& t = id.Tranche) {
    if (!t->Texte.empty()) l.push_back("# where = " + t->Texte);
    // The declarer rule is written only when it differs from the fixed rule.
    if (t->Regle != RegleDeclarant::Fixe) l.push_back(std::string("# declarer = ") + NomRegle(t->Regle));
    if (t->AvecObservations) {
      l.push_back("# slice_deals = " + Entier(t->Donnes));
      // Observation counts are indexed from 1 to NB_VARIANTES, one line per variant.
      for (int k = 1; k <= NB_VARIANTES; ++k)
        l.push_back("# slice_observations_" + Entier(k) + " = " + Entier(t->Observations[static_cast<std::size_t>(k)]));
    } else {
      l.push_back("# slice_pairs = " + Entier(t->Donnes));
    }
  }
  return l;
}

std::string IdentiteJson(const TIdentiteReference& id) {
  // Unlike the CSV header, the JSON always carries lines_used, and a valid manifest keeps every
  // key, sha256 and lines included.
  std::string s = "{\"sha256\": " + TexteJson(id.Sha256) + ", \"lines\": " + Entier(id.Lignes) +
                  ", \"lines_used\": " + Entier(id.LignesUtilisees) +
                  (id.DonnesRepetees > 0 ? ", \"repeated_deals\": " + Entier(id.DonnesRepetees) : std::string()) +
                  ", \"manifest\": ";
  switch (id.Manifeste) {
    case EtatManifeste::Absent:
      s += "\"none\"";
      break;
    case EtatManifeste::Perime:
      s += "\"stale\"";
      break;
    case EtatManifeste::Valide: {
      s += "{";
      bool premier = true;
      for (const auto& [cle, valeur] : id.Cles) {
        // premier keeps the separator off the first pair, so an empty key list gives "{}".
        s += (premier ? "" : ", ") + TexteJson(cle) + ": " + TexteJson(valeur);
        premier = false;
      }
      s += "}";
      break;
    }
  }
  if (const auto& t = id.Tranche) {
    // In JSON, "where" and "declarer" are always present, even when the slice text is empty or the
    // rule is fixed.
    s += ", \"slice\": {\"where\": " + TexteJson(t->Texte) + ", \"declarer\": " + TexteJson(NomRegle(t->Regle));
    if (t->AvecObservations) {
      s += ", \"deals\": " + Entier(t->Donnes) + ", \"observations\": [";
      for (int k = 1; k <= NB_VARIANTES; ++k)
        s += (k > 1 ? ", " : "") + Entier(t->Observations[static_cast<std::size_t>(k)]);
      s += "]";
    } else {
      s += ", \"pairs\": " + Entier(t->Donnes);
    }
    s += "}";
  }
  return s + "}";
}

std::string AvisDonnesRepetees(const TIdentiteReference& id, Idiome langue) {
  if (id.DonnesRepetees == 0) return "";
  // snprintf cuts the message to 1023 bytes plus the terminator if the formatted notice is longer
  // than that.
  char texte[1024];
  std::snprintf(texte, sizeof texte, TexteDAnalyse(TexteAnalyse::AvisDonnesRepetees, langue), id.Chemin.c_str(),
                id.DonnesRepetees);
  return texte;
}

std::vector<std::string> LignesIdentiteTexte(const TIdentiteReference& id, Idiome langue) {
  std::vector<std::string> l;
  // Every label is padded to 22 characters, so all values start in the same column.
  l.push_back(Gauche(TexteDAnalyse(TexteAnalyse::Fichier, langue), 22) + id.Chemin);
  l.push_back(Gauche(TexteDAnalyse(TexteAnalyse::Empreinte, langue), 22) + id.Sha256);
  std::string lignes = Gauche(TexteDAnalyse(TexteAnalyse::Lignes, langue), 22) + Entier(id.Lignes);
  if (id.LignesUtilisees < id.Lignes)
    lignes += ", " + std::string(TexteDAnalyse(TexteAnalyse::LignesUtilisees, langue)) + " " + Entier(id.LignesUtilisees);
  l.push_back(lignes);
  if (id.DonnesRepetees > 0)
    l.push_back(Gauche(TexteDAnalyse(TexteAnalyse::DonnesRepetees, langue), 22) + Entier(id.DonnesRepetees));
  std::string m = Gauche(TexteDAnalyse(TexteAnalyse::Manifeste, langue), 22);
  switch (id.Manifeste) {
    case EtatManifeste::Absent:
      l.push_back(m + TexteDAnalyse(TexteAnalyse::ManifesteAbsent, langue));
      break;
    case EtatManifeste::Perime:
      l.push_back(m + TexteDAnalyse(TexteAnalyse::ManifestePerime, langue));
      break;
    case EtatManifeste::Valide: {
      std::string cles;
      for (const auto& [cle, valeur] : id.Cles)
        if (cle != "sha256" && cle != "lines") cles += (cles.empty() ? "" : ", ") + cle + " = " + valeur;
      l.push_back(m + cles);
      break;
    }
  }
  if (const auto& t = id.Tranche) {
    l.push_back(Gauche(TexteDeTranche(TexteTranche::Tranche, langue), 22) +
                (t->Texte.empty() ? std::string(TexteDeTranche(TexteTranche::ToutesObservations, langue)) : t->Texte));
    // Any rule other than best or natural is shown with the fixed-rule label.
    const TexteTranche regle = t->Regle == RegleDeclarant::Meilleur  ? TexteTranche::RegleMeilleure
                               : t->Regle == RegleDeclarant::Naturel ? TexteTranche::RegleNaturelle
                                                                     : TexteTranche::RegleFixe;
    l.push_back(Gauche(TexteDeTranche(TexteTranche::Declarant, langue), 22) + TexteDeTranche(regle, langue));
    if (t->AvecObservations) {
      std::string obs;
      for (int k = 1; k <= NB_VARIANTES; ++k)
        obs += (k > 1 ? ", " : "") + Entier(t->Observations[static_cast<std::size_t>(k)]);
      // The deal count and the per-variant observation list fill the two slots of the localized
      // template.
      l.push_back(std::string(22, ' ') + Insere(TexteDeTranche(TexteTranche::DansLaTranche, langue), {Entier(t->Donnes), obs}));
    } else {
      l.push_back(std::string(22, ' ') + Insere(TexteDeTranche(TexteTranche::PairesDansLaTranche, langue), {Entier(t->Donnes)}));
    }
  }
  return l;
}

std::vector<std::string> PrecisionCsv(const TIdentiteReference& id, const TTableauPrecision& t, bool paires) {
  // The paires flag picks which table becomes the body; the identity lines head either one.
  if (paires) return TableauCsv(LignesIdentiteCsv(id), DescriptionPairesPrecision(), t.Paires);
  return TableauCsv(LignesIdentiteCsv(id), DescriptionPrecision(), t.Lignes);
}

std::vector<std::string> PrecisionJson(const TIdentiteReference& id, const TTableauPrecision& t) {
  return DocumentJson(IdentiteJson(id), {{"rows", ObjetsJson(DescriptionPrecision(), t.Lignes)},
                                         {"pairs", ObjetsJson(DescriptionPairesPrecision(), t.Paires)}});
}

std::vector<std::string> PrecisionTexte(const TIdentiteReference& id, const TTableauPrecision& t, Idiome langue) {
  std::vector<std::string> l;
  l.push_back(TexteDAnalyse(TexteAnalyse::TitrePrecision, langue));
  for (auto& x : LignesIdentiteTexte(id, langue)) l.push_back(x);
  l.push_back(TexteDAnalyse(TexteAnalyse::MethodeIntervalles, langue));
  // One block per variant, each with its own ranking, its own optional floor and its own pairs
  // section.
  for (int k = 1; k <= NB_VARIANTES; ++k) {
    l.push_back("");
    l.push_back(std::string(TexteDAnalyse(TexteAnalyse::Variante, langue)) + " " + Entier(k) + " (" +
                (EtiquettesProgression[k] + 1) + ")");
    std::vector<const TLignePrecision*> rang;
    std::optional<double> plancher;
    for (const auto& r : t.Lignes)
      if (r.Variante == k) {
        rang.push_back(&r);
        // If several rows of the variant carry a floor, the last one read wins.
        if (r.Plancher) plancher = r.Plancher;
      }
    // When a floor exists, the header variant and the "explained" column are added; without one,
    // both are left out.
    if (plancher) l.push_back(Gauche(TexteDAnalyse(TexteAnalyse::Plancher, langue), 27) + NombreCsv(plancher, 4));
    l.push_back(TexteDAnalyse(plancher ? TexteAnalyse::EnTetePrecisionPlancher : TexteAnalyse::EnTetePrecision, langue));
    // Ranked by RMSE; rows without one last, in the order given.
    std::stable_sort(rang.begin(), rang.end(), [](const TLignePrecision* a, const TLignePrecision* b) {
      // Rows with an RMSE sort before rows without one, and two rows without one compare as equal,
      // so stable_sort keeps their input order. For RMSE values 0.3, none and 0.2, the order
      // becomes 0.2, 0.3, then the row with none.
      if (!a->Rmse.Valeur || !b->Rmse.Valeur) return a->Rmse.Valeur.has_value() && !b->Rmse.Valeur.has_value();
      return *a->Rmse.Valeur < *b->Rmse.Valeur;
    });
    int i = 0;
    for (const TLignePrecision* r : rang) {
      char num[16];
      // The rank starts at 1 for each variant and is right-aligned in three characters.
      std::snprintf(num, sizeof num, "%3d  ", ++i);
      char n[16];
      std::snprintf(n, sizeof n, "%9ld", r->n);
      const auto c = [&](const char* cle, int largeur) { return Cellule(DescriptionPrecision(), *r, cle, largeur); };
      // Names take 16 columns and counts 9. The RMSE interval reuses the decimals of the rmse
      // column so its bounds match the cell beside it.
      l.push_back(num + GaucheNom(NomSysteme(r->Systeme, r->Compte, langue), 16) + n + c("rmse", 9) + "  " +
                  Intervalle(r->Rmse, Colonne(DescriptionPrecision(), "rmse").Decimales) + c("mae", 9) + c("r", 9) +
                  c("exact", 9) + c("within1", 9) + c("b", 9) + (plancher ? c("explained", 11) : std::string()));
    }
    bool titre = false;
    for (const auto& p : t.Paires) {
      if (p.Variante != k) continue;
      // The pairs heading and header are printed once per variant, and only if at least one pair
      // belongs to that variant.
      if (!titre) {
        l.push_back(TexteDAnalyse(TexteAnalyse::PairesPrecision, langue));
        l.push_back(TexteDAnalyse(TexteAnalyse::EnTetePaires, langue));
        titre = true;
      }
      l.push_back("  " + GaucheNom(NomSysteme(p.SystemeA, p.CompteA, langue), 17) + GaucheNom(NomSysteme(p.SystemeB, p.CompteB, langue), 17) +
                  Cellule(p.Difference.Valeur, 10, 5) + "  " + Intervalle(p.Difference, 5) + "  " +
                  LibelleVerdict(p.Verdict, langue));
    }
  }
  return l;
}

std::vector<std::string> SeuilsCsv(const TIdentiteReference& id, const TTableauSeuils& t, bool paires, bool courbes) {
  if (paires) return TableauCsv(LignesIdentiteCsv(id), DescriptionPairesSeuils(), t.Paires);
  // paires takes precedence: with both flags set, the pairs table is written and no curves.
  if (courbes) {
    std::vector<TPointCourbe> points;
    for (const auto& r : t.Lignes)
      for (int X = 0; X <= SEUIL_MAX; ++X) points.push_back({&r, X});
    return TableauCsv(LignesIdentiteCsv(id), DescriptionCourbes(), points);
  }
  return TableauCsv(LignesIdentiteCsv(id), DescriptionSeuils(), t.Lignes);
}

std::vector<std::string> SeuilsJson(const TIdentiteReference& id, const TTableauSeuils& t, bool courbes) {
  std::vector<std::string> lignes;
  for (const auto& r : t.Lignes) {
    std::string suite;
    if (courbes) {
      // Each curve whole, as an array after the row's columns.
      for (const char* cle : {"v_imp", "v_tpp"}) {
        suite += std::string(", \"") + cle + "_curve\": [";
        for (int X = 0; X <= SEUIL_MAX; ++X)
          suite += (X ? ", " : "") + ValeurJson(Colonne(DescriptionCourbes(), cle).Valeur({&r, X}));
        suite += "]";
      }
    }
    lignes.push_back(ObjetJson(DescriptionSeuils(), r, suite));
  }
  return DocumentJson(IdentiteJson(id), {{"rows", lignes}, {"pairs", ObjetsJson(DescriptionPairesSeuils(), t.Paires)}});
}

std::vector<std::string> SeuilsTexte(const TIdentiteReference& id, const TTableauSeuils& t, Idiome langue) {
  std::vector<std::string> l;
  l.push_back(TexteDAnalyse(TexteAnalyse::TitreSeuils, langue));
  for (auto& x : LignesIdentiteTexte(id, langue)) l.push_back(x);
  l.push_back(TexteDAnalyse(TexteAnalyse::MethodeSeuils, langue));
  // Blocks come non-vulnerable first, then by question, then by each variant that VariantesDe
  // gives for that question.
  for (bool vul : {false, true})
    for (int q = 0; q < NB_QUESTIONS; ++q)
      for (int k : VariantesDe(q)) {
        std::vector<const TLigneSeuil*> rang;
        for (const auto& r : t.Lignes)
          if (r.Vulnerable == vul && r.Question == q && r.Variante == k) rang.push_back(&r);
        // A combination with no rows prints nothing at all, not even its heading or pairs.
        if (rang.empty()) continue;
        // Ranked by V_cf, highest first; rows without one last.
        std::stable_sort(rang.begin(), rang.end(), [](const TLigneSeuil* a, const TLigneSeuil* b) {
          // Highest V_cf ranks first. Rows without a value go last in input order, the same rule
          // as the precision ranking but reversed.
          if (!a->Vcf.Valeur || !b->Vcf.Valeur) return a->Vcf.Valeur.has_value() && !b->Vcf.Valeur.has_value();
          return *a->Vcf.Valeur > *b->Vcf.Valeur;
        });
        l.push_back("");
        l.push_back(std::string(TexteDAnalyse(TexteAnalyse::Question, langue)) + " " + Questions[q].Nom + ", " +
                    TexteDAnalyse(vul ? TexteAnalyse::Vulnerable : TexteAnalyse::NonVulnerable, langue) + ", " +
                    TexteDAnalyse(TexteAnalyse::Variante, langue) + " " + Entier(k) + " (" + (EtiquettesProgression[k] + 1) +
                    ")");
        l.push_back(TexteDAnalyse(TexteAnalyse::EnTeteSeuils, langue));
        int i = 0;
        for (const TLigneSeuil* r : rang) {
          char num[16], n[16];
          std::snprintf(num, sizeof num, "%3d  ", ++i);
          std::snprintf(n, sizeof n, "%9ld", r->n);
          const auto c = [&](const char* cle, int largeur) { return Cellule(DescriptionSeuils(), *r, cle, largeur); };
          l.push_back(num + GaucheNom(NomSysteme(r->Systeme, r->Compte, langue), 16) + n + c("xstar", 5) + c("v", 7) + c("vcf", 9) + "  " +
                      Intervalle(r->Vcf, Colonne(DescriptionSeuils(), "vcf").Decimales) + c("vmax", 9) +
                      c("efficiency", 8) + c("xstar_tpp", 7) + c("v_tpp", 8));
        }
        bool titre = false;
        for (const auto& p : t.Paires) {
          if (p.Vulnerable != vul || p.Question != q || p.Variante != k) continue;
          if (!titre) {
            l.push_back(TexteDAnalyse(TexteAnalyse::PairesSeuils, langue));
            l.push_back(TexteDAnalyse(TexteAnalyse::EnTetePaires, langue));
            titre = true;
          }
          l.push_back("  " + GaucheNom(NomSysteme(p.SystemeA, p.CompteA, langue), 17) + GaucheNom(NomSysteme(p.SystemeB, p.CompteB, langue), 17) +
                      Cellule(p.Difference.Valeur, 10, 5) + "  " + Intervalle(p.Difference, 5) + "  " +
                      LibelleVerdict(p.Verdict, langue));
        }
      }
  return l;
}

namespace {

std::vector<TLignePlancher> LignesPlancher(const TResultatPlancher& p) {
  // Exactly two rows, suit-less then suit, each pointing into p. The vector must not outlive p,
  // which holds here because each caller uses it at once.
  return {{"nt", &p.SansAtout, p.K}, {"suit", &p.Couleur, p.K}};
}

}  // namespace

std::vector<std::string> PlancherCsv(const TResultatPlancher& p) {
  return TableauCsv(LignesIdentiteCsv(p.Identite), DescriptionPlancher(), LignesPlancher(p));
}

std::vector<std::string> PlancherJson(const TResultatPlancher& p) {
  return DocumentJson(IdentiteJson(p.Identite), {{"rows", ObjetsJson(DescriptionPlancher(), LignesPlancher(p))}});
}

std::vector<std::string> PlancherTexte(const TResultatPlancher& p, Idiome langue) {
  std::vector<std::string> l;
  l.push_back(TexteDAnalyse(TexteAnalyse::TitrePlancher, langue));
  for (auto& x : LignesIdentiteTexte(p.Identite, langue)) l.push_back(x);
  l.push_back("");
  l.push_back(TexteDAnalyse(TexteAnalyse::EnTetePlancher, langue));
  const int decimales = Colonne(DescriptionPlancher(), "floor").Decimales;
  for (const TLignePlancher& f : LignesPlancher(p)) {
    char debut[64];
    // The game label takes 6 left-aligned characters, the pair count 7 and K 4, matching the floor
    // header.
    std::snprintf(debut, sizeof debut, "  %-6s %7ld %4d ", f.Jeu, f.Plancher->Paires, p.K);
    l.push_back(debut + Cellule(DescriptionPlancher(), f, "floor", 10) + "  " + Intervalle(f.Plancher->Valeur, decimales));
  }
  return l;
}

namespace {

std::vector<TLigneReussiteSortie> LignesReussites(const TTableauReussites& t) {
  std::vector<TLigneReussiteSortie> v;
  // Each output row carries a pointer to its table as well, so columns can read table-wide data. t
  // must outlive the vector.
  for (const TLigneReussite& l : t.Lignes) v.push_back({&l, &t});
  return v;
}

}  // namespace

std::vector<std::string> ReussitesCsv(const TIdentiteReference& id, const TTableauReussites& t) {
  return TableauCsv(LignesIdentiteCsv(id), DescriptionReussites(), LignesReussites(t));
}

std::vector<std::string> ReussitesJson(const TIdentiteReference& id, const TTableauReussites& t) {
  return DocumentJson(IdentiteJson(id), {{"rows", ObjetsJson(DescriptionReussites(), LignesReussites(t))}});
}

std::vector<std::string> ReussitesTexte(const TIdentiteReference& id, const TTableauReussites& t, Idiome langue) {
  std::vector<std::string> l;
  l.push_back(TexteDeTranche(TexteTranche::TitreReussites, langue));
  for (auto& x : LignesIdentiteTexte(id, langue)) l.push_back(x);
  l.push_back(Gauche(TexteDeTranche(TexteTranche::Contrat, langue), 22) + t.Contrat.Nom);
  // An empty table still prints the header and contract, followed by a no-observation notice.
  if (t.Lignes.empty()) {
    l.push_back("");
    l.push_back(TexteDeTranche(TexteTranche::AucuneObservation, langue));
  }
  for (std::size_t i = 0; i < t.Lignes.size(); ++i) {
    const auto& r = t.Lignes[i];
    // The rows are expected to come grouped by system and variant: a new heading starts each time
    // either differs from the previous row.
    if (i == 0 || r.Systeme != t.Lignes[i - 1].Systeme || r.Variante != t.Lignes[i - 1].Variante) {
      l.push_back("");
      // A zero system letter marks a row grouped by HCP, so it gets the by-HCP label instead of a
      // system name.
      l.push_back((r.Systeme ? NomSysteme(r.Systeme, r.Compte, langue)
                             : std::string(TexteDeTranche(TexteTranche::ParHcp, langue))) +
                  ", " + TexteDAnalyse(TexteAnalyse::Variante, langue) + " " + Entier(r.Variante) + " (" +
                  (EtiquettesProgression[r.Variante] + 1) + ")");
      l.push_back(TexteDeTranche(TexteTranche::EnTeteReussites, langue));
    }
    const TLigneReussiteSortie sortie{&r, &t};
    const auto c = [&](const char* cle, int largeur) { return Cellule(DescriptionReussites(), sortie, cle, largeur); };
    l.push_back(c("points", 7) + c("n", 11) + c("makes", 11) + c("share", 10) + "  " + Intervalle(r.Part, 4));
  }
  return l;
}

}  // namespace korvalo
