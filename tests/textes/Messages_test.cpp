// The data library's and korvalo-cli's messages that no other test reads
// whole, in both languages, to the character.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/CasMessages.h"
#include "Messages.h"
#include "MessagesDonnees.h"

namespace korvalo {
namespace {

using test::CasMessage;

using G = ErreurFichier::Genre;

// Each entry pairs a builder taking the language with the exact French and English text it must
// give, compared to the character. French puts a space before colons and uses « » guillemets where
// English uses quotes. A quoted system reason, such as "rename: disk full" or the EBADF text "Bad
// file descriptor", appears unchanged in both languages.
const CasMessage Cas[] = {
    {[](Idiome l) { return MessageErreurFichier(ErreurFichier(G::Ecriture, "/d/p.txt", 0, "", "rename: disk full"), l); },
     "Impossible d'écrire le fichier /d/p.txt (rename: disk full).",
     "Cannot write the file /d/p.txt (rename: disk full)."},
    {[](Idiome l) { return MessageErreurFichier(ErreurFichier(G::HorsLimites, "/d/p.txt", 7, "1e99", ""), l); },
     "/d/p.txt, ligne 7 : la valeur « 1e99 » est hors limites.",
     "/d/p.txt, line 7: the value \"1e99\" is out of range."},
    {[](Idiome l) { return MessageErreurFichier(ErreurFichier(G::EchelleInvalide, "/d/p.txt", 1, "Q", ""), l); },
     "/d/p.txt, ligne 1 : « Q » n'est pas une échelle d'honneurs (M ou Z attendu).",
     "/d/p.txt, line 1: \"Q\" is not an honour scale (M or Z expected)."},
    {[](Idiome l) { return MessageReferenceIntrouvable("/d/r x", l); },
     "Le fichier de référence /d/r x est introuvable. Pour en créer un (environ 4 donnes par seconde et par cœur) : "
     "korvalo-donnes generate --count 100000 --seed 20261211 --output \"/d/r x\"",
     "The reference file /d/r x is missing. To make one (about 4 deals a second per core): "
     "korvalo-donnes generate --count 100000 --seed 20261211 --output \"/d/r x\""},
    {[](Idiome l) { return MessageFichierCoupe("/d/c", l); },
     "/d/c : la dernière ligne n'a pas de fin de ligne : le fichier a peut-être été coupé.",
     "/d/c: the last line has no line end: the file may have been cut."},
    {[](Idiome l) { return MessageReferenceCompletee("/d/c", l); },
     "/d/c : fichier vide ou copie incomplète des donnes livrées, remplacé par le fichier livré complet.",
     "/d/c: empty file or incomplete copy of the shipped deals, replaced by the complete shipped file."},
    {[](Idiome l) { return MessageValeurManquante("--deals", l); }, "l'option --deals attend une valeur",
     "the option --deals needs a value"},
    {[](Idiome l) { return MessageLangueInconnue("de", l); }, "langue inconnue : de (fr ou en)", "unknown language: de (fr or en)"},
    {[](Idiome l) { return MessageFichierMesure("/f", 12, l); }, "/f : 12 donnes", "/f: 12 deals"},
    {[](Idiome l) { return MessageSortieImpossible(EBADF, l); },
     "korvalo-cli : impossible d'écrire la sortie standard (Bad file descriptor)",
     "korvalo-cli: cannot write the standard output (Bad file descriptor)"},
};

// Hands the whole table to the shared checker from support/CasMessages.h. Covering one more
// message means adding one entry to Cas and nothing here.
TEST(Messages, MotAMotDansLesDeuxLangues) { test::VerifieDansLesDeuxLangues(Cas); }

}  // namespace
}  // namespace korvalo
