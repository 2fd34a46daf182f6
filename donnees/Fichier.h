#pragma once
// Files of the data folder at the system level: one handle that throws with
// the path and the system's reason, the atomic replacement of a file, the
// folder's save lock, temporary files, setting an unreadable file aside.
// Every rename and fsync of the program is in Fichier.cpp (and the fsync of
// appended blocks in FichierAjout.cpp).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvalo {

// The faults that make a line of a data file unreadable, one list for every
// reader (the parameters, the values and the reference deals).
enum class DefautLigne {
  Aucun,
  OctetNul,         // a NUL byte in the line
  TropLongue,       // over 4096 characters
  RetourChariotSeul,// a CR not followed by LF
  TexteEnTrop,      // text after the last line the format has
};

// what() reads "<fichier>, line <ligne>: <message> (found "<trouve>")", in
// English; the window builds its own text from the fields.
class ErreurFichier : public std::runtime_error {
 public:
  enum class Genre {
    Ouverture,      // cannot open or read: missing, not a regular file, too large, read error
    Ecriture,       // cannot create, write, flush or rename
    NombreInvalide, // a line that is not a number of the expected kind
    HorsLimites,    // not finite, or beyond the magnitude the file allows
    FinPrematuree,  // the file ends before its last line
    LigneInvalide,  // a DefautLigne
    EchelleInvalide,// an honour-scale line other than "M" or "Z"
  };
  // Which fault made a line unreadable, so a message names that one only.
  using Cause = DefautLigne;
  ErreurFichier(Genre genre, std::string fichier, long ligne, std::string trouve, const std::string& message,
                Cause cause = Cause::Aucun, int erreurSysteme = 0);
  Genre genre;
  Cause cause;
  std::string fichier;
  long ligne;          // 1-based; 0 when the error is not about one line
  std::string trouve;  // the text found on that line (shortened)
  int erreurSysteme;   // errno of the failed call; 0 when none
};

// The largest file each format reads, far above any real one: a device, a
// FIFO or a huge file in their place is refused before it is read.
inline constexpr std::uint64_t TAILLE_MAX_PARAMETRES = 1 << 20;     // real files: about 400 bytes
inline constexpr std::uint64_t TAILLE_MAX_VALEURS = 64ULL << 20;    // real files: about 200 KB

// One open file; closed when it goes out of scope. Every failure throws
// ErreurFichier naming the path and the system's reason.
class TFichier {
 public:
  // Opens a regular file (or a link to one) for reading; anything else (a
  // FIFO, a device, a folder) is refused with the path named and is never
  // read. `quoi` starts the reason ("cannot open for reading").
  static TFichier OuvreLecture(const std::string& chemin, const std::string& quoi = "cannot open for reading");
  // Opens a regular file for appending (created with mode 0644 when missing).
  static TFichier OuvreAjout(const std::string& chemin);
  TFichier(TFichier&& autre) noexcept;
  TFichier& operator=(TFichier&&) = delete;
  TFichier(const TFichier&) = delete;
  ~TFichier();

  int Descripteur() const { return fd_; }
  const std::string& Chemin() const { return chemin_; }
  std::uint64_t Taille() const;
  // Up to taille bytes; 0 at the end of the file.
  std::size_t Lit(char* tampon, std::size_t taille);
  // The whole file; beyond `limite` bytes it is refused, unread.
  std::string LitTout(std::uint64_t limite);
  // Writes all of texte; then Synchronise makes it durable (fsync).
  void Ecrit(std::string_view texte);
  void Synchronise();

 private:
  TFichier(int fd, std::string chemin) : fd_(fd), chemin_(std::move(chemin)) {}
  int fd_;
  std::string chemin_;
};

// Writes all of data to the file descriptor, retrying after signals and short
// writes; false on error (errno set).
bool EcritTout(int fd, const char* data, std::size_t taille);
inline bool EcritTout(int fd, const std::string& texte) { return EcritTout(fd, texte.data(), texte.size()); }

// Where a save writes: chemin itself, or the file a symbolic link at chemin
// points to (so that the link stays a link). A dangling link is refused
// rather than written over. Throws ErreurFichier.
std::string CibleEcriture(const std::string& chemin);

// Temporary files end so; their name also holds the writer's process id, so
// that two writers never share one and a start removes only dead writers' files.
inline constexpr const char* SUFFIXE_TEMPORAIRE = ".korvalo-tmp";

// Replaces chemin (through a link, see CibleEcriture) by what `ecrit` writes
// into a fresh temporary file of the same folder: written whole, fsynced,
// renamed over chemin, then the folder fsynced. On failure the old file is
// intact and the temporary file removed. `ecrit` calls the given function
// with each piece of the content.
using Ecrivain = std::function<void(std::string_view)>;
void RemplaceFichier(const std::string& chemin, const std::function<void(const Ecrivain&)>& ecrit,
                     unsigned droits = 0644);

// Like RemplaceFichier, but never over an existing file: false (nothing
// written) when chemin exists by the time the new file is in place.
bool CreeFichier(const std::string& chemin, const std::function<void(const Ecrivain&)>& ecrit);

// Removes the temporary files a killed writer left in the folder (its process
// is gone); a live writer's are left alone.
void SupprimeTemporairesPerimes(const std::string& dossier);
// The same for the folder that holds chemin.
void SupprimeTemporaireOrphelin(const std::string& chemin);

// The temporary files of writers of chemin now in its folder (for tests and checks).
std::vector<std::string> TemporairesDe(const std::string& chemin);

// Renames an unreadable file aside (chemin + ".illisible", then
// ".illisible.2", ... never over an earlier one); returns the new path.
std::string MetDeCoteFichierIllisible(const std::string& chemin);

// An advisory lock (flock) on a folder, held while the object lives: the saves
// into one data folder take turns.
class TVerrouDossier {
 public:
  explicit TVerrouDossier(const std::string& dossier);
  ~TVerrouDossier();
  TVerrouDossier(const TVerrouDossier&) = delete;
  TVerrouDossier& operator=(const TVerrouDossier&) = delete;

 private:
  int fd_;
};

// What is at a path.
enum class EtatChemin { Absent, Ordinaire, LienCasse, PasOrdinaire };
EtatChemin EtatDe(const std::string& chemin);

// Test hook: when >= 0, a save of lines fails after writing that many lines.
extern long EchecEcritureApresLignes;

}  // namespace korvalo
