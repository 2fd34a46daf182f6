/*
 * Builds and resumes reference files. ContinueFichierDeDonnes is the core. With an existing file
 * and ajout, it checks that every line is the expected deal and checks the trick tables through
 * TablesSures. It keeps a cut last line only if it begins like the expected deal, and then
 * truncates it away. It then removes the stale manifest, appends DDS-solved batches until the file
 * holds total lines, and writes a fresh manifest only once the file is complete. Genere fills a
 * SuiteDeDonnes for a seed and --first and delegates to it. ParcourtFichierReference streams the
 * complete lines, and EcritManifeste hashes the finished file and writes its manifest.
 */
#include "Generation.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "Dds.h"
#include "FichierAjout.h"
#include "FichierTexte.h"
#include "Hasard.h"
#include "LecteurLignes.h"
#include "Verification.h"

namespace korvalo {

// Fields are named by the number the parser put in r.champ; Aucune gives an empty message.
std::string DecritErreurLigne(const ResultatLigne& r) {
  const std::string champ = "field " + std::to_string(r.champ);
  switch (r.erreur) {
    case ErreurLigne::Aucune: return "";
    case ErreurLigne::ChampVide: return champ + ": empty value (missing value, leading or doubled space)";
    case ErreurLigne::PasUnEntier: return champ + ": \"" + r.texte + "\" is not a whole number";
    case ErreurLigne::EspaceManquant: return champ + ": value \"" + r.texte + "\" is not followed by a space";
    case ErreurLigne::MainHorsBornes: return champ + ": holding " + r.texte + " is above 8191";
    case ErreurLigne::LeveesHorsBornes: return champ + ": trick count " + r.texte + " is above 13";
    case ErreurLigne::DonneIncomplete: return "the sixteen holdings are not four disjoint hands of 13 cards";
    case ErreurLigne::TexteEnTrop: return "\"" + r.texte + "\" after the 36th value (a line holds exactly 36)";
  }
  // Reached only for a value outside the enum.
  return "";
}

namespace {

// Lines checked again by DDS when a file to continue has no manifest: the
// first and the last five.
constexpr std::size_t LIGNES_RESOLUES_FIN = 5;

// A manifest that no longer matches its file means the file was changed:
// continuing would write a fresh manifest over a changed table. Without a
// manifest (an unfinished file), DDS solves a few lines again.
bool TablesSures(const std::string& sortie, const std::vector<std::string>& lignes, std::string& erreurs) {
  std::optional<Manifeste> manifeste;
  try {
    manifeste = LitManifeste(sortie);
  } catch (const std::exception& e) {
    erreurs += std::string(e.what()) + "\n";
    return false;
  }
  if (manifeste) {
    // If the manifest agrees with the file's line count and SHA-256, the tables it certified are
    // taken as unchanged without solving anything.
    const std::vector<std::string> cles = ClesEnDesaccord(*manifeste, EmpreinteDe(sortie));
    if (cles.empty()) return true;
    erreurs += CheminManifeste(sortie) + ": key \"" + cles.front() +
               "\" disagrees with the file: it was changed after it was made (korvalo-donnes verify " + sortie +
               " shows what changed); the file is left as it is\n";
    return false;
  }
  std::vector<std::size_t> indices;
  for (std::size_t j = 0; j < lignes.size(); ++j)
    if (j == 0 || j + LIGNES_RESOLUES_FIN >= lignes.size()) indices.push_back(j);
  // Only the holdings are copied into resolues, so DDS fills its Levees from scratch; these are
  // then compared byte for byte with the file's table.
  std::vector<TDonneReference> lues(indices.size()), resolues(indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    AnalyseLigneReference(lignes[indices[i]], lues[i]);
    resolues[i].Mains = lues[i].Mains;
  }
  // An empty file has no table to check.
  if (indices.empty()) return true;
  ResoutDonnes(resolues);
  for (std::size_t i = 0; i < indices.size(); ++i)
    if (std::memcmp(lues[i].Levees, resolues[i].Levees, sizeof lues[i].Levees) != 0) {
      erreurs += sortie + ":" + std::to_string(indices[i] + 1) + ": the trick table differs from DDS (" +
                 DecritDifferences(lues[i].Levees, resolues[i].Levees) +
                 "), and the file has no manifest: the file is left as it is\n";
      return false;
    }
  return true;
}

}  // namespace

ContenuFichier ParcourtFichierReference(const std::string& chemin,
                                        const std::function<void(std::int64_t numero, std::string_view ligne)>& ligne) {
  ContenuFichier contenu;
  std::optional<TFichier> f;
  try {
    f.emplace(TFichier::OuvreLecture(chemin, "cannot open"));
  } catch (const ErreurFichier& e) {
    // A system error is rebuilt into a message with strerror; any other ErreurFichier is rethrown
    // unchanged.
    if (e.erreurSysteme != 0) throw std::runtime_error("cannot open " + chemin + ": " + std::strerror(e.erreurSysteme));
    throw;
  }
  TLecteurLignes lecteur(*f);
  // LigneDuFlux yields lines with their LF, so a line without one can only be the end of the file.
  for (std::string_view l; LigneDuFlux(lecteur, l);) {
    if (l.back() != '\n') {  // no LF after it: a line cut short
      contenu.ligneCoupee = true;
      contenu.fin = l;
      break;
    }
    // The count includes the LF and any CR. It is therefore the byte offset where a partial last
    // line starts, which is later used to truncate the file.
    contenu.octetsComplets += l.size();
    l.remove_suffix(1);
    // Both LF and CR LF endings are accepted.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    ligne(lecteur.numero, l);
  }
  return contenu;
}

ContenuFichier LitFichierReference(const std::string& chemin) {
  std::vector<std::string> lignes;
  ContenuFichier contenu =
      ParcourtFichierReference(chemin, [&](std::int64_t, std::string_view ligne) { lignes.emplace_back(ligne); });
  contenu.lignes = std::move(lignes);
  return contenu;
}

// The file must be complete before this call, since its line count and SHA-256 are taken now. Keys
// are written as "key = value" in the order of m.cles, through an atomic write.
void EcritManifeste(const std::string& fichier, Manifeste m) {
  CompleteManifeste(m, EmpreinteDe(fichier));
  std::vector<std::string> lignes;
  for (const auto& [cle, valeur] : m.cles) lignes.push_back(cle + " = " + valeur);
  EcritFichierAtomique(CheminManifeste(fichier), lignes);
}

int ContinueFichierDeDonnes(const std::string& sortie, bool ajout, std::int64_t total, int lot, const SuiteDeDonnes& suite,
                            Manifeste manifeste, const SuiviGeneration& suivi, const DrapeauArret* arret,
                            std::string& erreurs) {
  std::int64_t existantes = 0;
  const bool existe = std::filesystem::exists(sortie);
  if (existe && !ajout) {
    erreurs += sortie + " already exists: use --append to continue it, or remove it first\n";
    return 1;
  }
  if (existe) {
    ContenuFichier contenu = LitFichierReference(sortie);
    // total is the final size, not a number of lines to add. A file of 300 lines with total 1000
    // gets 700 more; a file of 1200 lines fails.
    if (static_cast<std::int64_t>(contenu.lignes.size()) > total) {
      erreurs += sortie + ": holds " + std::to_string(contenu.lignes.size()) + " lines, more than the " +
                 std::to_string(total) + " asked (the count is the number of lines the file holds at the end)\n";
      return 1;
    }
    for (std::size_t j = 0; j < contenu.lignes.size(); ++j) {
      const std::int64_t n = static_cast<std::int64_t>(j + 1);
      TDonneReference donne;
      const ResultatLigne r = AnalyseLigneReference(contenu.lignes[j], donne);
      if (!r) {
        erreurs += sortie + ":" + std::to_string(n) + ": " + DecritErreurLigne(r) + "\n";
        return 1;
      }
      // Each existing line n must be the holdings the suite expects at n, so a file from another
      // seed or --first stops here before anything is written.
      if (donne.Mains != suite.attendue(n)) {
        erreurs += sortie + ":" + std::to_string(n) + ": this is not " + suite.nomme(n) + " (" + suite.indice + ")\n";
        return 1;
      }
    }
    existantes = static_cast<std::int64_t>(contenu.lignes.size());
    // The deals are right; their tables must be too, before anything is certified again.
    if (!TablesSures(sortie, contenu.lignes, erreurs)) return 1;
    if (contenu.ligneCoupee) {
      // Only the beginning of the line expected there was cut by a hard stop; anything else is not ours.
      TDonneReference attendue;
      // The cut line can only be the start of the next expected deal, number existantes + 1.
      attendue.Mains = suite.attendue(existantes + 1);
      const std::string debut = FormateLigneReference(attendue);
      std::string fin = contenu.fin;
      if (!fin.empty() && fin.back() == '\r') fin.pop_back();
      // Holdings only: the trick table of a cut line is not known yet.
      const std::size_t mains = debut.size() - 20 * 2;  // the 20 table values written "0 "
      // If the cut text is longer than the holdings part, only the holdings are compared.
      // Otherwise the whole cut text must be a prefix of the expected line; for example, 10 cut
      // characters are compared with the first 10 of debut.
      if (fin.size() > mains ? fin.compare(0, mains, debut, 0, mains) != 0
                             : debut.compare(0, fin.size(), fin) != 0) {
        erreurs += sortie + ":" + std::to_string(existantes + 1) +
                   ": the last line has no line end and is not the beginning of " + suite.nomme(existantes + 1) +
                   ": the file is left as it is\n";
        return 1;
      }
      erreurs += sortie + ":" + std::to_string(existantes + 1) +
                 ": partial last line dropped (an interrupted write); it is regenerated\n";
      // The file is truncated back to its complete lines, so appending resumes on a line boundary.
      std::filesystem::resize_file(sortie, contenu.octetsComplets);
    }
  }
  if (existantes < total) {
    std::error_code ec;
    // The manifest is removed before any line is added, so a run stopped midway leaves no manifest
    // vouching for a different file. A file already complete keeps it until it is rewritten below.
    std::filesystem::remove(CheminManifeste(sortie), ec);
  }
  std::optional<TFichierAjout> fichier;
  try {
    fichier.emplace(TFichierAjout::Ouvre(sortie));
  } catch (const ErreurFichier& e) {
    erreurs += "cannot open " + sortie + " for writing: " + std::strerror(e.erreurSysteme) + "\n";
    return 1;
  }
  std::vector<TDonneReference> donnes;
  std::int64_t faites = existantes;
  int code = 0;
  try {
    // The stop flag is checked only between batches, so every batch is solved and written whole.
    while (faites < total && !(arret && *arret)) {
      // The last batch is shorter: with total 1000, lot 200 and 900 done, n is 100.
      const std::int64_t n = std::min<std::int64_t>(lot, total - faites);
      donnes.assign(static_cast<std::size_t>(n), TDonneReference{});
      // Line numbers are 1-based, so the batch starting after faites lines begins at line faites +
      // 1.
      for (std::int64_t j = 0; j < n; ++j) donnes[static_cast<std::size_t>(j)].Mains = suite.attendue(faites + j + 1);
      ResoutDonnes(donnes);
      std::string texte;
      for (const TDonneReference& d : donnes) texte += FormateLigneReference(d) + "\r\n";
      // One durable write per batch: a kill leaves whole lines, a power cut at worst one partial line.
      fichier->AjouteDurablement(texte);
      faites += n;
      if (suivi) suivi(faites, faites - existantes);
    }
  } catch (const ErreurFichier& e) {
    erreurs += "cannot write " + sortie + ": " + std::strerror(e.erreurSysteme) + "\n";
    code = 1;
  } catch (const std::exception& e) {
    erreurs += std::string(e.what()) + "\n";
    code = 1;
  }
  // The append file is closed before the manifest is made, so the hash covers everything written.
  fichier.reset();
  // A run stopped by the flag returns 0 without a manifest. The next --append therefore goes
  // through the DDS check in TablesSures.
  if (code == 0 && faites >= total) {
    try {
      EcritManifeste(sortie, std::move(manifeste));
    } catch (const std::exception& e) {
      erreurs += std::string(e.what()) + "\n";
      code = 1;
    }
  }
  return code;
}

int Genere(const OptionsGeneration& options, const SuiviGeneration& suivi, const DrapeauArret* arret,
           std::string& erreurs) {
  const std::uint64_t graine = options.graine;
  const std::int64_t decalage = options.premiere - 1;
  SuiteDeDonnes suite;
  suite.attendue = [=](std::int64_t n) { return DonneAleatoire(graine, static_cast<std::uint64_t>(n + decalage)); };
  suite.nomme = [=](std::int64_t n) { return "deal " + std::to_string(n + decalage) + " of seed " + std::to_string(graine); };
  suite.indice = options.premiere == 1 ? "was the file made with another seed?"
                                       : "was the file made with another seed or --first?";
  // count records the final size; lines, generator, dds, sha256 and created are added by
  // EcritManifeste once the file is complete.
  Manifeste manifeste = NouveauManifeste("reference");
  manifeste.Pose("seed", std::to_string(graine));
  manifeste.Pose("first", std::to_string(options.premiere));
  manifeste.Pose("count", std::to_string(options.total));
  return ContinueFichierDeDonnes(options.sortie, options.ajout, options.total, options.lot, suite,
                                 std::move(manifeste), suivi, arret, erreurs);
}

}  // namespace korvalo
