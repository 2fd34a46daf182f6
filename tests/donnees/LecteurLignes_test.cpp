#include "LecteurLignes.h"

#include <gtest/gtest.h>


#include "AttrapeFichier.h"
#include "support/DossierTemporaire.h"
#include "Empreinte.h"
#include "FichierTexte.h"

using namespace korvalo;
using korvalo::test::Attrape;
using korvalo::test::DossierTemporaire;
using korvalo::test::EcritOctets;
using namespace std::string_literals;

namespace {

// The lines of a whole text as LigneSuivante cuts them, each with its line feed.
std::vector<std::string> Decoupe(const std::string& texte, bool sauteMarque) {
  std::vector<std::string> lignes;
  const char* p = texte.data();
  const char* const fin = p + texte.size();
  if (sauteMarque && texte.rfind("\xEF\xBB\xBF", 0) == 0) p += 3;
  while (p < fin) {
    const TLigne l = LigneSuivante(p, fin);
    lignes.emplace_back(p, l.suite);
    p = l.suite;
  }
  return lignes;
}

// Every block size gives the lines of the whole text, and the file's fingerprint.
TEST(LecteurLignes, DonneLesLignesDuTexteEntierQuelsQueSoientLesBlocs) {
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("f");
  const std::string cas[] = {
      "",
      "a",
      "\n",
      "a\r\nbb\r\n",
      "a\nb",
      "\xEF\xBB\xBF" "a\r\n\r\nccc",
      "\xEF\xBB\xBF",
      "x\ry\n\nz\0w\n"s + std::string(5000, 'q') + "\nend",
  };
  for (const std::string& texte : cas)
    for (bool marque : {false, true})
      for (std::size_t bloc : {1, 2, 3, 7, 4096, 1 << 20}) {
        SCOPED_TRACE(testing::Message() << '"' << texte.substr(0, 20) << "\" block " << bloc << " mark " << marque);
        EcritOctets(chemin, texte);
        TFichier f = TFichier::OuvreLecture(chemin);
        Sha256 sha;
        TLecteurLignes lecteur(f);
        lecteur.empreinte = &sha;
        lecteur.sauteMarque = marque;
        lecteur.bloc.resize(bloc);
        std::vector<std::string> lues;
        for (std::string_view l; LigneDuFlux(lecteur, l);) lues.emplace_back(l);
        EXPECT_EQ(lues, Decoupe(texte, marque));
        EXPECT_EQ(lecteur.numero, static_cast<long>(lues.size()));
        EXPECT_EQ(sha.Hex(), EmpreinteDeTexte(texte).sha256);
      }
}

// A line that never ends is refused at that line once it passes the limit: a
// sparse file of 8 GiB is refused after its first block, never read whole.
TEST(LecteurLignes, RefuseUneLigneQuiNeFinitJamais) {
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("f");
  EcritOctets(chemin, "good\r\nline\r\n");
  std::filesystem::resize_file(chemin, std::uintmax_t{8} << 30);
  TFichier f = TFichier::OuvreLecture(chemin);
  TLecteurLignes lecteur(f);
  std::string_view l;
  ASSERT_TRUE(LigneDuFlux(lecteur, l));
  ASSERT_TRUE(LigneDuFlux(lecteur, l));
  const ErreurFichier e = Attrape([&] { LigneDuFlux(lecteur, l); });
  EXPECT_EQ(e.ligne, 3);
  EXPECT_EQ(e.fichier, chemin);
  EXPECT_EQ(e.cause, DefautLigne::TropLongue);
  EXPECT_NE(std::string(e.what()).find(chemin + ", line 3: no line end in the first 1048576 bytes"), std::string::npos)
      << e.what();
}

}  // namespace
