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

std::string JsonTexte(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      o += '\\';
      o += c;
    } else if (u < 32) {
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", u);
      o += b;
    } else {
      o += c;
    }
  }
  return o + "\"";
}

std::string NombreJson(const std::optional<double>& x) {
  const std::string s = NombreCsv(x);
  return s.empty() ? "null" : s;
}

// A fixed-width cell: the number with `decimales` decimals, right-aligned.
std::string Cellule(const std::optional<double>& x, int largeur, int decimales) {
  std::string s = x ? NombreCsv(x, decimales) : "-";
  if (static_cast<int>(s.size()) < largeur) s.insert(0, static_cast<std::size_t>(largeur) - s.size(), ' ');
  return s;
}

std::string Gauche(std::string s, std::size_t largeur) {
  // Width in characters, not bytes (names and texts may hold accents).
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  if (n < largeur) s.append(largeur - n, ' ');
  return s;
}

std::string Intervalle(const TEstimation& e, int decimales) {
  if (!e.Bas || !e.Haut) return "[" + std::string(static_cast<std::size_t>(2 * (decimales + 3) + 1), ' ') + "]";
  return "[" + Cellule(e.Bas, decimales + 3, decimales) + " " + Cellule(e.Haut, decimales + 3, decimales) + "]";
}

std::string LibelleVerdict(const std::string& v) {
  if (v == "better") return TexteDAnalyse(TexteAnalyse::VerdictMieux);
  if (v == "worse") return TexteDAnalyse(TexteAnalyse::VerdictMoins);
  if (v == "none") return TexteDAnalyse(TexteAnalyse::VerdictAucun);
  return "-";
}

std::string Entier(long n) { return std::to_string(n); }

// One pair of systems as a JSON object; `entre` holds the keys between the
// systems and the variant, `cle` names the difference.
std::string PaireJson(char a, char b, const std::string& entre, int variante, const std::string& cle,
                      const TEstimation& d, const std::string& verdict) {
  return "    {\"system_a\": \"" + std::string(1, a) + "\", \"system_b\": \"" + std::string(1, b) + "\", " + entre +
         "\"variant\": " + Entier(variante) + ", \"" + cle + "\": " + NombreJson(d.Valeur) + ", \"" + cle +
         "_lo\": " + NombreJson(d.Bas) + ", \"" + cle + "_hi\": " + NombreJson(d.Haut) +
         ", \"verdict\": " + (verdict.empty() ? std::string("null") : JsonTexte(verdict)) + "}";
}

}  // namespace

std::string NomSysteme(char lettre) {
  const int s = NumeroSysteme(lettre);
  return NomsSystemesAffichage[s] + (s == 1);
}

std::string NombreCsv(const std::optional<double>& x, int decimales) {
  if (!x || !std::isfinite(*x)) return "";
  double v = *x;
  if (v == 0) v = 0;  // no "-0.000"
  char b[64];
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, decimales);
  std::string s(b, r.ptr);
  // A tiny negative value rounds to "-0.000...": written without its sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::vector<std::string> LignesIdentiteCsv(const TIdentiteReference& id) {
  std::vector<std::string> l;
  l.push_back("# sha256 = " + id.Sha256);
  l.push_back("# lines = " + Entier(id.Lignes));
  if (id.LignesUtilisees < id.Lignes) l.push_back("# lines_used = " + Entier(id.LignesUtilisees));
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
    if (t->Regle != RegleDeclarant::Fixe) l.push_back(std::string("# declarer = ") + NomRegle(t->Regle));
    if (t->AvecObservations) {
      l.push_back("# slice_deals = " + Entier(t->Donnes));
      for (int k = 1; k <= NB_VARIANTES; ++k)
        l.push_back("# slice_observations_" + Entier(k) + " = " + Entier(t->Observations[static_cast<std::size_t>(k)]));
    } else {
      l.push_back("# slice_pairs = " + Entier(t->Donnes));
    }
  }
  return l;
}

std::string IdentiteJson(const TIdentiteReference& id) {
  std::string s = "{\"sha256\": " + JsonTexte(id.Sha256) + ", \"lines\": " + Entier(id.Lignes) +
                  ", \"lines_used\": " + Entier(id.LignesUtilisees) + ", \"manifest\": ";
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
        s += (premier ? "" : ", ") + JsonTexte(cle) + ": " + JsonTexte(valeur);
        premier = false;
      }
      s += "}";
      break;
    }
  }
  if (const auto& t = id.Tranche) {
    s += ", \"slice\": {\"where\": " + JsonTexte(t->Texte) + ", \"declarer\": " + JsonTexte(NomRegle(t->Regle));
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

std::vector<std::string> LignesIdentiteTexte(const TIdentiteReference& id) {
  std::vector<std::string> l;
  l.push_back(Gauche(TexteDAnalyse(TexteAnalyse::Fichier), 22) + id.Chemin);
  l.push_back(Gauche(TexteDAnalyse(TexteAnalyse::Empreinte), 22) + id.Sha256);
  std::string lignes = Gauche(TexteDAnalyse(TexteAnalyse::Lignes), 22) + Entier(id.Lignes);
  if (id.LignesUtilisees < id.Lignes)
    lignes += ", " + std::string(TexteDAnalyse(TexteAnalyse::LignesUtilisees)) + " " + Entier(id.LignesUtilisees);
  l.push_back(lignes);
  std::string m = Gauche(TexteDAnalyse(TexteAnalyse::Manifeste), 22);
  switch (id.Manifeste) {
    case EtatManifeste::Absent:
      l.push_back(m + TexteDAnalyse(TexteAnalyse::ManifesteAbsent));
      break;
    case EtatManifeste::Perime:
      l.push_back(m + TexteDAnalyse(TexteAnalyse::ManifestePerime));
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
    l.push_back(Gauche(TexteDeTranche(TexteTranche::Tranche), 22) +
                (t->Texte.empty() ? std::string(TexteDeTranche(TexteTranche::ToutesObservations)) : t->Texte));
    const TexteTranche regle = t->Regle == RegleDeclarant::Meilleur  ? TexteTranche::RegleMeilleure
                               : t->Regle == RegleDeclarant::Naturel ? TexteTranche::RegleNaturelle
                                                                     : TexteTranche::RegleFixe;
    l.push_back(Gauche(TexteDeTranche(TexteTranche::Declarant), 22) + TexteDeTranche(regle));
    if (t->AvecObservations) {
      std::string obs;
      for (int k = 1; k <= NB_VARIANTES; ++k)
        obs += (k > 1 ? ", " : "") + Entier(t->Observations[static_cast<std::size_t>(k)]);
      l.push_back(std::string(22, ' ') + Insere(TexteDeTranche(TexteTranche::DansLaTranche), {Entier(t->Donnes), obs}));
    } else {
      l.push_back(std::string(22, ' ') + Insere(TexteDeTranche(TexteTranche::PairesDansLaTranche), {Entier(t->Donnes)}));
    }
  }
  return l;
}

std::vector<std::string> PrecisionCsv(const TIdentiteReference& id, const TTableauPrecision& t, bool paires) {
  std::vector<std::string> l = LignesIdentiteCsv(id);
  if (paires) {
    l.push_back("system_a,system_b,variant,d_rmse,d_rmse_lo,d_rmse_hi,verdict");
    for (const auto& p : t.Paires)
      l.push_back(std::string(1, p.SystemeA) + "," + p.SystemeB + "," + Entier(p.Variante) + "," +
                  NombreCsv(p.Difference.Valeur) + "," + NombreCsv(p.Difference.Bas) + "," +
                  NombreCsv(p.Difference.Haut) + "," + p.Verdict);
    return l;
  }
  l.push_back(
      "system,variant,n,b,bias,rmse,rmse_lo,rmse_hi,mae,mae_lo,mae_hi,r,r_lo,r_hi,r2,exact,exact_lo,exact_hi,"
      "within1,within1_lo,within1_hi,floor,explained");
  for (const auto& r : t.Lignes) {
    std::string s = std::string(1, r.Systeme) + "," + Entier(r.Variante) + "," + Entier(r.n) + "," + NombreCsv(r.b) +
                    "," + NombreCsv(r.Biais);
    for (const TEstimation* e : {&r.Rmse, &r.Mae, &r.r}) s += "," + NombreCsv(e->Valeur) + "," + NombreCsv(e->Bas) + "," + NombreCsv(e->Haut);
    s += "," + NombreCsv(r.R2);
    for (const TEstimation* e : {&r.Exact, &r.Within1})
      s += "," + NombreCsv(e->Valeur) + "," + NombreCsv(e->Bas) + "," + NombreCsv(e->Haut);
    s += "," + NombreCsv(r.Plancher) + "," + NombreCsv(r.Explique);
    l.push_back(s);
  }
  return l;
}

std::vector<std::string> PrecisionJson(const TIdentiteReference& id, const TTableauPrecision& t) {
  std::vector<std::string> l;
  l.push_back("{");
  l.push_back("  \"identity\": " + IdentiteJson(id) + ",");
  l.push_back("  \"rows\": [");
  for (std::size_t i = 0; i < t.Lignes.size(); ++i) {
    const auto& r = t.Lignes[i];
    std::string s = "    {\"system\": \"" + std::string(1, r.Systeme) + "\", \"variant\": " + Entier(r.Variante) +
                    ", \"n\": " + Entier(r.n) + ", \"b\": " + NombreJson(r.b) + ", \"bias\": " + NombreJson(r.Biais);
    auto ajoute = [&s](const char* nom, const TEstimation& e) {
      s += std::string(", \"") + nom + "\": " + NombreJson(e.Valeur) + ", \"" + nom + "_lo\": " + NombreJson(e.Bas) +
           ", \"" + nom + "_hi\": " + NombreJson(e.Haut);
    };
    ajoute("rmse", r.Rmse);
    ajoute("mae", r.Mae);
    ajoute("r", r.r);
    s += ", \"r2\": " + NombreJson(r.R2);
    ajoute("exact", r.Exact);
    ajoute("within1", r.Within1);
    s += ", \"floor\": " + NombreJson(r.Plancher) + ", \"explained\": " + NombreJson(r.Explique) + "}";
    if (i + 1 < t.Lignes.size()) s += ",";
    l.push_back(s);
  }
  l.push_back("  ],");
  l.push_back("  \"pairs\": [");
  for (std::size_t i = 0; i < t.Paires.size(); ++i) {
    const auto& p = t.Paires[i];
    std::string s = PaireJson(p.SystemeA, p.SystemeB, "", p.Variante, "d_rmse", p.Difference, p.Verdict);
    if (i + 1 < t.Paires.size()) s += ",";
    l.push_back(s);
  }
  l.push_back("  ]");
  l.push_back("}");
  return l;
}

std::vector<std::string> PrecisionTexte(const TIdentiteReference& id, const TTableauPrecision& t) {
  std::vector<std::string> l;
  l.push_back(TexteDAnalyse(TexteAnalyse::TitrePrecision));
  for (auto& x : LignesIdentiteTexte(id)) l.push_back(x);
  l.push_back(TexteDAnalyse(TexteAnalyse::MethodeIntervalles));
  for (int k = 1; k <= NB_VARIANTES; ++k) {
    l.push_back("");
    l.push_back(std::string(TexteDAnalyse(TexteAnalyse::Variante)) + " " + Entier(k) + " (" +
                (EtiquettesProgression[k] + 1) + ")");
    std::vector<const TLignePrecision*> rang;
    std::optional<double> plancher;
    for (const auto& r : t.Lignes)
      if (r.Variante == k) {
        rang.push_back(&r);
        if (r.Plancher) plancher = r.Plancher;
      }
    if (plancher) l.push_back(Gauche(TexteDAnalyse(TexteAnalyse::Plancher), 27) + NombreCsv(plancher, 4));
    l.push_back(TexteDAnalyse(plancher ? TexteAnalyse::EnTetePrecisionPlancher : TexteAnalyse::EnTetePrecision));
    // Ranked by RMSE; rows without one last, in the order given.
    std::stable_sort(rang.begin(), rang.end(), [](const TLignePrecision* a, const TLignePrecision* b) {
      if (!a->Rmse.Valeur || !b->Rmse.Valeur) return a->Rmse.Valeur.has_value() && !b->Rmse.Valeur.has_value();
      return *a->Rmse.Valeur < *b->Rmse.Valeur;
    });
    int i = 0;
    for (const TLignePrecision* r : rang) {
      char num[16];
      std::snprintf(num, sizeof num, "%3d  ", ++i);
      char n[16];
      std::snprintf(n, sizeof n, "%9ld", r->n);
      l.push_back(num + Gauche(NomSysteme(r->Systeme), 16) + n + Cellule(r->Rmse.Valeur, 9, 4) + "  " +
                  Intervalle(r->Rmse, 4) + Cellule(r->Mae.Valeur, 9, 4) + Cellule(r->r.Valeur, 9, 4) +
                  Cellule(r->Exact.Valeur, 9, 4) + Cellule(r->Within1.Valeur, 9, 4) + Cellule(r->b, 9, 4) +
                  (plancher ? Cellule(r->Explique, 11, 4) : std::string()));
    }
    bool titre = false;
    for (const auto& p : t.Paires) {
      if (p.Variante != k) continue;
      if (!titre) {
        l.push_back(TexteDAnalyse(TexteAnalyse::PairesPrecision));
        l.push_back(TexteDAnalyse(TexteAnalyse::EnTetePaires));
        titre = true;
      }
      l.push_back("  " + Gauche(NomSysteme(p.SystemeA), 17) + Gauche(NomSysteme(p.SystemeB), 17) +
                  Cellule(p.Difference.Valeur, 10, 5) + "  " + Intervalle(p.Difference, 5) + "  " +
                  LibelleVerdict(p.Verdict));
    }
  }
  return l;
}

namespace {

std::optional<double> Reel(const std::optional<int>& x) {
  if (!x) return std::nullopt;
  return static_cast<double>(*x);
}

std::string EntierCsv(const std::optional<int>& x) { return x ? std::to_string(*x) : std::string(); }
std::string EntierJson(const std::optional<int>& x) { return x ? std::to_string(*x) : std::string("null"); }
const char* Vul(bool v) { return v ? "vul" : "none"; }

}  // namespace

std::vector<std::string> SeuilsCsv(const TIdentiteReference& id, const TTableauSeuils& t, bool paires, bool courbes) {
  std::vector<std::string> l = LignesIdentiteCsv(id);
  if (paires) {
    l.push_back("system_a,system_b,vul,question,variant,d_vcf,d_vcf_lo,d_vcf_hi,verdict");
    for (const auto& p : t.Paires)
      l.push_back(std::string(1, p.SystemeA) + "," + p.SystemeB + "," + Vul(p.Vulnerable) + "," +
                  Questions[p.Question].Nom + "," + Entier(p.Variante) + "," + NombreCsv(p.Difference.Valeur) + "," +
                  NombreCsv(p.Difference.Bas) + "," + NombreCsv(p.Difference.Haut) + "," + p.Verdict);
    return l;
  }
  if (courbes) {
    l.push_back("system,vul,question,variant,x,v_imp,v_tpp");
    for (const auto& r : t.Lignes) {
      const std::string debut = std::string(1, r.Systeme) + "," + Vul(r.Vulnerable) + "," + Questions[r.Question].Nom +
                                "," + Entier(r.Variante) + ",";
      for (int X = 0; X <= SEUIL_MAX; ++X) {
        const bool defini = r.n > 0;
        l.push_back(debut + Entier(X) + "," + NombreCsv(defini ? std::optional<double>(r.CourbeImp[X]) : std::nullopt) +
                    "," + NombreCsv(defini ? std::optional<double>(r.CourbeTpp[X]) : std::nullopt));
      }
    }
    return l;
  }
  l.push_back("system,vul,question,variant,n,xstar,v,vcf,vcf_lo,vcf_hi,vmax,efficiency,precision,recall,xstar_tpp,v_tpp");
  for (const auto& r : t.Lignes)
    l.push_back(std::string(1, r.Systeme) + "," + Vul(r.Vulnerable) + "," + Questions[r.Question].Nom + "," +
                Entier(r.Variante) + "," + Entier(r.n) + "," + EntierCsv(r.XEtoile) + "," + NombreCsv(r.V) + "," +
                NombreCsv(r.Vcf.Valeur) + "," + NombreCsv(r.Vcf.Bas) + "," + NombreCsv(r.Vcf.Haut) + "," +
                NombreCsv(r.Vmax) + "," + NombreCsv(r.Efficacite) + "," + NombreCsv(r.Precision) + "," +
                NombreCsv(r.Rappel) + "," + EntierCsv(r.XEtoileTpp) + "," + NombreCsv(r.VTpp));
  return l;
}

std::vector<std::string> SeuilsJson(const TIdentiteReference& id, const TTableauSeuils& t, bool courbes) {
  std::vector<std::string> l;
  l.push_back("{");
  l.push_back("  \"identity\": " + IdentiteJson(id) + ",");
  l.push_back("  \"rows\": [");
  for (std::size_t i = 0; i < t.Lignes.size(); ++i) {
    const auto& r = t.Lignes[i];
    std::string s = "    {\"system\": \"" + std::string(1, r.Systeme) + "\", \"vul\": \"" + Vul(r.Vulnerable) +
                    "\", \"question\": \"" + Questions[r.Question].Nom + "\", \"variant\": " + Entier(r.Variante) +
                    ", \"n\": " + Entier(r.n) + ", \"xstar\": " + EntierJson(r.XEtoile) + ", \"v\": " +
                    NombreJson(r.V) + ", \"vcf\": " + NombreJson(r.Vcf.Valeur) + ", \"vcf_lo\": " +
                    NombreJson(r.Vcf.Bas) + ", \"vcf_hi\": " + NombreJson(r.Vcf.Haut) + ", \"vmax\": " +
                    NombreJson(r.Vmax) + ", \"efficiency\": " + NombreJson(r.Efficacite) + ", \"precision\": " +
                    NombreJson(r.Precision) + ", \"recall\": " + NombreJson(r.Rappel) + ", \"xstar_tpp\": " +
                    EntierJson(r.XEtoileTpp) + ", \"v_tpp\": " + NombreJson(r.VTpp);
    if (courbes) {
      for (int c = 0; c < 2; ++c) {
        s += c == 0 ? ", \"v_imp_curve\": [" : ", \"v_tpp_curve\": [";
        for (int X = 0; X <= SEUIL_MAX; ++X) {
          if (X) s += ", ";
          s += r.n > 0 ? NombreJson(c == 0 ? r.CourbeImp[X] : r.CourbeTpp[X]) : std::string("null");
        }
        s += "]";
      }
    }
    s += "}";
    if (i + 1 < t.Lignes.size()) s += ",";
    l.push_back(s);
  }
  l.push_back("  ],");
  l.push_back("  \"pairs\": [");
  for (std::size_t i = 0; i < t.Paires.size(); ++i) {
    const auto& p = t.Paires[i];
    std::string s = PaireJson(p.SystemeA, p.SystemeB,
                              "\"vul\": \"" + std::string(Vul(p.Vulnerable)) + "\", \"question\": \"" +
                                  Questions[p.Question].Nom + "\", ",
                              p.Variante, "d_vcf", p.Difference, p.Verdict);
    if (i + 1 < t.Paires.size()) s += ",";
    l.push_back(s);
  }
  l.push_back("  ]");
  l.push_back("}");
  return l;
}

std::vector<std::string> SeuilsTexte(const TIdentiteReference& id, const TTableauSeuils& t) {
  std::vector<std::string> l;
  l.push_back(TexteDAnalyse(TexteAnalyse::TitreSeuils));
  for (auto& x : LignesIdentiteTexte(id)) l.push_back(x);
  l.push_back(TexteDAnalyse(TexteAnalyse::MethodeSeuils));
  for (bool vul : {false, true})
    for (int q = 0; q < NB_QUESTIONS; ++q)
      for (int k : VariantesDe(q)) {
        std::vector<const TLigneSeuil*> rang;
        for (const auto& r : t.Lignes)
          if (r.Vulnerable == vul && r.Question == q && r.Variante == k) rang.push_back(&r);
        if (rang.empty()) continue;
        // Ranked by V_cf, highest first; rows without one last.
        std::stable_sort(rang.begin(), rang.end(), [](const TLigneSeuil* a, const TLigneSeuil* b) {
          if (!a->Vcf.Valeur || !b->Vcf.Valeur) return a->Vcf.Valeur.has_value() && !b->Vcf.Valeur.has_value();
          return *a->Vcf.Valeur > *b->Vcf.Valeur;
        });
        l.push_back("");
        l.push_back(std::string(TexteDAnalyse(TexteAnalyse::Question)) + " " + Questions[q].Nom + ", " +
                    TexteDAnalyse(vul ? TexteAnalyse::Vulnerable : TexteAnalyse::NonVulnerable) + ", " +
                    TexteDAnalyse(TexteAnalyse::Variante) + " " + Entier(k) + " (" + (EtiquettesProgression[k] + 1) +
                    ")");
        l.push_back(TexteDAnalyse(TexteAnalyse::EnTeteSeuils));
        int i = 0;
        for (const TLigneSeuil* r : rang) {
          char num[16], n[16];
          std::snprintf(num, sizeof num, "%3d  ", ++i);
          std::snprintf(n, sizeof n, "%9ld", r->n);
          l.push_back(num + Gauche(NomSysteme(r->Systeme), 16) + n + Cellule(Reel(r->XEtoile), 5, 0) +
                      Cellule(r->V, 7, 3) + Cellule(r->Vcf.Valeur, 9, 3) + "  " + Intervalle(r->Vcf, 3) +
                      Cellule(r->Vmax, 9, 3) + Cellule(r->Efficacite, 8, 3) + Cellule(Reel(r->XEtoileTpp), 7, 0) +
                      Cellule(r->VTpp, 8, 1));
        }
        bool titre = false;
        for (const auto& p : t.Paires) {
          if (p.Vulnerable != vul || p.Question != q || p.Variante != k) continue;
          if (!titre) {
            l.push_back(TexteDAnalyse(TexteAnalyse::PairesSeuils));
            l.push_back(TexteDAnalyse(TexteAnalyse::EnTetePaires));
            titre = true;
          }
          l.push_back("  " + Gauche(NomSysteme(p.SystemeA), 17) + Gauche(NomSysteme(p.SystemeB), 17) +
                      Cellule(p.Difference.Valeur, 10, 5) + "  " + Intervalle(p.Difference, 5) + "  " +
                      LibelleVerdict(p.Verdict));
        }
      }
  return l;
}

std::vector<std::string> PlancherCsv(const TResultatPlancher& p) {
  std::vector<std::string> l = LignesIdentiteCsv(p.Identite);
  l.push_back("strain,pairs,k,floor,floor_lo,floor_hi");
  for (const auto& [nom, f] : {std::pair<const char*, const TPlancher*>{"nt", &p.SansAtout}, {"suit", &p.Couleur}})
    l.push_back(std::string(nom) + "," + Entier(f->Paires) + "," + Entier(p.K) + "," + NombreCsv(f->Valeur.Valeur) +
                "," + NombreCsv(f->Valeur.Bas) + "," + NombreCsv(f->Valeur.Haut));
  return l;
}

std::vector<std::string> PlancherJson(const TResultatPlancher& p) {
  std::vector<std::string> l;
  l.push_back("{");
  l.push_back("  \"identity\": " + IdentiteJson(p.Identite) + ",");
  l.push_back("  \"rows\": [");
  int i = 0;
  for (const auto& [nom, f] : {std::pair<const char*, const TPlancher*>{"nt", &p.SansAtout}, {"suit", &p.Couleur}})
    l.push_back(std::string("    {\"strain\": \"") + nom + "\", \"pairs\": " + Entier(f->Paires) + ", \"k\": " +
                Entier(p.K) + ", \"floor\": " + NombreJson(f->Valeur.Valeur) + ", \"floor_lo\": " +
                NombreJson(f->Valeur.Bas) + ", \"floor_hi\": " + NombreJson(f->Valeur.Haut) + "}" + (i++ == 0 ? "," : ""));
  l.push_back("  ]");
  l.push_back("}");
  return l;
}

std::vector<std::string> PlancherTexte(const TResultatPlancher& p) {
  std::vector<std::string> l;
  l.push_back(TexteDAnalyse(TexteAnalyse::TitrePlancher));
  for (auto& x : LignesIdentiteTexte(p.Identite)) l.push_back(x);
  l.push_back("");
  l.push_back(TexteDAnalyse(TexteAnalyse::EnTetePlancher));
  for (const auto& [nom, f] : {std::pair<const char*, const TPlancher*>{"nt", &p.SansAtout}, {"suit", &p.Couleur}}) {
    char debut[64];
    std::snprintf(debut, sizeof debut, "  %-6s %7ld %4d ", nom, f->Paires, p.K);
    l.push_back(debut + Cellule(f->Valeur.Valeur, 10, 4) + "  " + Intervalle(f->Valeur, 4));
  }
  return l;
}

std::vector<std::string> ReussitesCsv(const TIdentiteReference& id, const TTableauReussites& t) {
  std::vector<std::string> l = LignesIdentiteCsv(id);
  l.push_back("system,variant,contract,declarer,points,n,makes,share,share_lo,share_hi");
  for (const auto& r : t.Lignes)
    l.push_back((r.Systeme ? std::string(1, r.Systeme) : std::string()) + "," + Entier(r.Variante) + "," +
                t.Contrat.Nom + "," + NomRegle(t.Regle) + "," + Entier(r.Points) + "," + Entier(r.n) + "," +
                Entier(r.Faites) + "," + NombreCsv(r.Part.Valeur) + "," + NombreCsv(r.Part.Bas) + "," +
                NombreCsv(r.Part.Haut));
  return l;
}

std::vector<std::string> ReussitesJson(const TIdentiteReference& id, const TTableauReussites& t) {
  std::vector<std::string> l;
  l.push_back("{");
  l.push_back("  \"identity\": " + IdentiteJson(id) + ",");
  l.push_back("  \"contract\": " + JsonTexte(t.Contrat.Nom) + ",");
  l.push_back("  \"declarer\": " + JsonTexte(NomRegle(t.Regle)) + ",");
  l.push_back(std::string("  \"by\": ") + (t.ParHcp ? "\"hcp\"" : "\"system\"") + ",");
  l.push_back("  \"rows\": [");
  for (std::size_t i = 0; i < t.Lignes.size(); ++i) {
    const auto& r = t.Lignes[i];
    l.push_back("    {\"system\": " + (r.Systeme ? JsonTexte(std::string(1, r.Systeme)) : std::string("null")) +
                ", \"variant\": " + Entier(r.Variante) + ", \"points\": " + Entier(r.Points) + ", \"n\": " +
                Entier(r.n) + ", \"makes\": " + Entier(r.Faites) + ", \"share\": " + NombreJson(r.Part.Valeur) +
                ", \"share_lo\": " + NombreJson(r.Part.Bas) + ", \"share_hi\": " + NombreJson(r.Part.Haut) + "}" +
                (i + 1 < t.Lignes.size() ? "," : ""));
  }
  l.push_back("  ]");
  l.push_back("}");
  return l;
}

std::vector<std::string> ReussitesTexte(const TIdentiteReference& id, const TTableauReussites& t) {
  std::vector<std::string> l;
  l.push_back(TexteDeTranche(TexteTranche::TitreReussites));
  for (auto& x : LignesIdentiteTexte(id)) l.push_back(x);
  l.push_back(Gauche(TexteDeTranche(TexteTranche::Contrat), 22) + t.Contrat.Nom);
  if (t.Lignes.empty()) {
    l.push_back("");
    l.push_back(TexteDeTranche(TexteTranche::AucuneObservation));
  }
  for (std::size_t i = 0; i < t.Lignes.size(); ++i) {
    const auto& r = t.Lignes[i];
    if (i == 0 || r.Systeme != t.Lignes[i - 1].Systeme || r.Variante != t.Lignes[i - 1].Variante) {
      l.push_back("");
      l.push_back((r.Systeme ? NomSysteme(r.Systeme) : std::string(TexteDeTranche(TexteTranche::ParHcp))) + ", " +
                  TexteDAnalyse(TexteAnalyse::Variante) + " " + Entier(r.Variante) + " (" +
                  (EtiquettesProgression[r.Variante] + 1) + ")");
      l.push_back(TexteDeTranche(TexteTranche::EnTeteReussites));
    }
    char debut[64];
    std::snprintf(debut, sizeof debut, "%7d %10ld %10ld", r.Points, r.n, r.Faites);
    l.push_back(debut + Cellule(r.Part.Valeur, 10, 4) + "  " + Intervalle(r.Part, 4));
  }
  return l;
}

}  // namespace korvalo
