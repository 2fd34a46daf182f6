#pragma once
// The data library's messages, in the language handed in: every fault of a
// data file said with its file, line and field.

#include <stdexcept>
#include <string>

#include "Bilingue.h"
#include "Fichier.h"
#include "LigneReference.h"

namespace korvalo {

// A run or data error whose text is ready for the user.
class ErreurEvaluation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// " : " in French, ": " in English.
std::string DeuxPoints(Idiome langue);

// A file error (reading or writing a data file).
std::string MessageErreurFichier(const ErreurFichier& e, Idiome langue);
// "le fichier de référence ne contient que X donnes, N demandées".
std::string MessageReferenceTropCourte(const std::string& chemin, long lues, long demandees, Idiome langue);
// A bad reference line: file, line number, field and what is wrong.
std::string MessageLigneReference(const std::string& chemin, long ligne, const ResultatLigne& r, Idiome langue);
// A reference line refused before parsing (OctetNul, RetourChariotSeul, TropLongue).
std::string MessageLigneIllisible(const std::string& chemin, long ligne, DefautLigne defaut, Idiome langue);
// The reference file is missing, and how to make one with korvalo-donnes.
std::string MessageReferenceIntrouvable(const std::string& chemin, Idiome langue);
// A data file read whole whose last line has no line end.
std::string MessageFichierCoupe(const std::string& chemin, Idiome langue);
// The reference file of the data folder, empty or a shortened copy of the
// shipped one, has been replaced by the complete shipped file.
std::string MessageReferenceCompletee(const std::string& chemin, Idiome langue);

}  // namespace korvalo
