#pragma once
// korvalo-cli's own messages, in the language handed in; the
// data files' messages are the data library's (MessagesDonnees.h).

#include <string>

#include "MessagesDonnees.h"

namespace korvalo {

// korvalo-cli: what is wrong with the command line (the usage text is cli/Usage.h).
std::string MessageArgumentInconnu(const std::string& argument, Idiome langue);
std::string MessageValeurManquante(const std::string& option, Idiome langue);
std::string MessageOptionRepetee(const std::string& option, Idiome langue);
std::string MessageLangueInconnue(const std::string& mot, Idiome langue);
// korvalo-cli bench: the file measured and its deal count.
std::string MessageFichierMesure(const std::string& chemin, int donnes, Idiome langue);
// The standard output could not be written (errno err).
std::string MessageSortieImpossible(int err, Idiome langue);

}  // namespace korvalo
