// The window's own messages, in both languages, to the character.
#include "MessagesFenetre.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CasMessages.h"

namespace korvalo {
namespace {

using test::CasMessage;

// The values hold "%2" so that a value taken for a place of the sentence shows.
const CasMessage Cas[] = {
    {[](Idiome l) { return MessageImagesManquantes("/img %2/", {"a.bmp", "b.bmp"}, l); },
     "Ces images de boutons n'ont pas pu être chargées depuis /img %2/ :\r  a.bmp\r  b.bmp"
     "\rLes boutons sont affichés sans elles.",
     "These button images could not be loaded from /img %2/:\r  a.bmp\r  b.bmp\rThe buttons are shown without them."},
    {[](Idiome l) { return MessageParametresIllisibles("p.txt: bad", l); },
     "p.txt: bad\rLes paramètres par défaut sont utilisés. Le fichier illisible est conservé : il sera renommé avant "
     "le prochain enregistrement.",
     "p.txt: bad\rThe default parameters are used. The unreadable file is kept: it will be renamed aside before the "
     "next save."},
    {[](Idiome l) { return MessageValeursIllisibles("v.txt: bad", l); },
     "v.txt: bad\rTous les systèmes sont considérés comme non évalués. Le fichier illisible est conservé : il sera "
     "renommé avant le prochain enregistrement.",
     "v.txt: bad\rEvery system counts as not evaluated. The unreadable file is kept: it will be renamed aside before "
     "the next save."},
    {[](Idiome l) { return MessageFichierMisDeCote("/d/v %2.txt", "/d/v.txt.1", l); },
     "Le fichier illisible /d/v %2.txt a été conservé sous le nom /d/v.txt.1 avant d'être remplacé.",
     "The unreadable file /d/v %2.txt has been kept as /d/v.txt.1 before being replaced."},
    {[](Idiome l) { return MessageAideIntrouvable("/h.pdf", l); }, "Le document d'aide /h.pdf est introuvable.",
     "The help document /h.pdf is missing."},
    {[](Idiome l) { return MessageAideNonOuverte("/h.pdf", l); }, "Aucun programme n'a pu ouvrir le document d'aide /h.pdf.",
     "No program could open the help document /h.pdf."},
    {[](Idiome l) { return MessageErreurInattendue("std::bad_alloc", l); }, "Erreur inattendue : std::bad_alloc",
     "Unexpected error: std::bad_alloc"},
};

// Each case pairs a maker, called with the language, with the French and then the English text it
// must return word for word. Lines inside the expected texts are split by a lone \r, and listed
// names are indented by two spaces: in the images case, a.bmp and b.bmp each get their own line
// between the sentence that names the folder and the closing sentence. The causes passed in, such
// as "p.txt: bad", open the text unchanged.
TEST(MessagesFenetre, MotAMotDansLesDeuxLangues) { test::VerifieDansLesDeuxLangues(Cas); }

}  // namespace
}  // namespace korvalo
