#pragma once
// Where the program finds its folders and shipped files, on every platform.

#include <string>
#include <vector>

namespace korvalo {

inline constexpr const char* NOM_FICHIER_REFERENCE = "FichierReference.txt";

// $APPDATA/Korvalo when APPDATA is set and not empty, else
// $XDG_DATA_HOME/Korvalo, else ~/.local/share/Korvalo; the whole path is
// created when missing. Ends with a separator. Throws ErreurFichier when the
// folder cannot be created.
std::string CalculeDossierDonnees();

// A data folder named by the user (korvalo-cli --data-dir): created when
// missing; returned with a final separator. Throws ErreurFichier.
std::string PrepareDossierDonnees(const std::string& chemin);

// The folders searched for shipped files, in order: the working directory,
// then share/korvalo beside the program's folder (<prefix>/share/korvalo for
// <prefix>/bin; the build tree has the same, one to three folders above its
// programs and tests). Each ends with a separator.
std::vector<std::string> DossiersLivres();

// Full path of the first existing candidate for a shipped file given by its
// relative path ("data/FichierReference.txt", "Images/XGA/Bouee.bmp",
// "Help/Aide_KV_Fr.pdf"); empty when none exists.
std::string TrouveFichierLivre(const std::string& relatif);

// The folder of the shipped counts (data/comptes beside the program); empty when none.
std::string DossierComptesLivres();

// The first of DossiersLivres() that holds Images/; the working directory
// when none does. Ends with a separator.
std::string CalculeDossierProgramme();

enum class InstallationReference { DejaPresente, Installee, Completee, Introuvable };

// First start: when dossierDonnees has no FichierReference.txt, copies the
// shipped data/FichierReference.txt there through a temporary file and a
// rename that never replaces an existing file. A file there that is only a
// shorter, whole-line start of the shipped one (a copy of an earlier,
// incomplete shipment) is replaced by the complete file (Completee); any
// other file is the user's and stays. Throws ErreurFichier when the copy
// fails (no partial file left).
// With the deals come their manifest (FILE.manifest: written over an older one
// when the deals were just installed or completed, otherwise only beside
// deals that are the shipped ones) and the noise-floor set with its manifest
// (only when missing). A failed copy of these is skipped.
InstallationReference InstalleFichierReference(const std::string& dossierDonnees);
// The same from a given source file (empty: Introuvable).
InstallationReference InstalleFichierReferenceDepuis(const std::string& dossierDonnees, const std::string& source);
// The companions of source installed beside cible; copieNeuve: cible was just copied from source.
void InstalleCompagnons(const std::string& cible, const std::string& source, bool copieNeuve);

inline constexpr const char* NOM_FICHIER_PLANCHER = "FichierPlancher.txt";
inline constexpr const char* SUFFIXE_MANIFESTE = ".manifest";

}  // namespace korvalo
