/*
 * Turns the file layer's errors and the reference-line parser's results into one-sentence messages
 * for the user, in French or English as langue asks. Most messages start from the path, with ",
 * line n" when a line is known, then the language's colon separator. Text quoted from a file goes
 * through Guillemets. Each wording pairs a French and an English text, Traduit picks one by
 * langue, and Insere fills the %1, %2, %3 places in order.
 */
#include "MessagesDonnees.h"

#include "Bilingue.h"

namespace korvalo {

namespace {

// Control bytes of a quoted text are shown as '?': a message never carries a
// terminal escape sequence or a tab from a damaged file.
std::string Guillemets(std::string texte, Idiome langue) {
  // Bytes 0..31 and 127 become '?'; bytes from 128 up, as in UTF-8 text, are kept as they are.
  for (char& c : texte)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return Insere(Traduit({.francais = "« %1 »", .anglais = "\"%1\""}, langue), {texte});
}

// "fichier, ligne n" / "file, line n".
std::string Lieu(const std::string& chemin, long ligne, Idiome langue) {
  std::string lieu = chemin;
  // A line of 0 or less means the fault concerns the whole file, so only the path is shown.
  if (ligne > 0) lieu += Traduit({.francais = ", ligne ", .anglais = ", line "}, langue) + std::to_string(ligne);
  return lieu;
}

// The system's own reason (permission denied, no space left ...) that the
// file layer puts after the path in what().
std::string Raison(const ErreurFichier& e) {
  const std::string quoi = e.what();
  const std::string debut = e.fichier + ": ";
  // The reason is kept only when what() starts with exactly "path: " and has something after it;
  // otherwise nothing is added. For example, "data.txt: permission denied" gives " (permission
  // denied)".
  if (quoi.rfind(debut, 0) == 0 && quoi.size() > debut.size()) return " (" + quoi.substr(debut.size()) + ")";
  return "";
}

// The faults of the line reader in the parameters' and values' messages; the
// reference file's say them as MessageLigneIllisible does.
std::string RaisonLigneInvalide(DefautLigne cause, Idiome langue) {
  using C = DefautLigne;
  // Aucun and any value not listed fall through to the plain "unreadable line" text below the
  // switch.
  switch (cause) {
    case C::OctetNul:
      return Traduit({.francais = "ligne illisible : elle contient un octet nul.", .anglais = "unreadable line: it holds a NUL byte."}, langue);
    case C::TropLongue:
      return Traduit({.francais = "ligne illisible : plus de 4096 caractères.", .anglais = "unreadable line: over 4096 characters."}, langue);
    case C::RetourChariotSeul:
      return Traduit({.francais = "ligne illisible : fin de ligne CR seule.", .anglais = "unreadable line: CR-only line end."}, langue);
    case C::TexteEnTrop:
      return Traduit({.francais = "texte après la dernière ligne attendue.", .anglais = "text after the last expected line."}, langue);
    case C::Aucun:
      break;
  }
  return Traduit({.francais = "ligne illisible.", .anglais = "unreadable line."}, langue);
}

// Fields 1..16 are holdings and 17..36 trick counts, as in the line's layout. For example, field 7
// gives seat 2, suit 3, and field 23 gives k = 6, so declarer 2, strain 2.
std::string Champ(int champ, Idiome langue) {
  if (champ <= NB_MAINS_LIGNE) {
    const int siege = (champ - 1) / 4 + 1, couleur = (champ - 1) % 4 + 1;
    return std::string(Traduit({.francais = "champ ", .anglais = "field "}, langue)) + std::to_string(champ) +
           Traduit({.francais = " (main du siège ", .anglais = " (holding of seat "}, langue) + std::to_string(siege) +
           Traduit({.francais = ", couleur ", .anglais = ", suit "}, langue) + std::to_string(couleur) + ")";
  }
  const int k = champ - NB_MAINS_LIGNE - 1;
  return std::string(Traduit({.francais = "champ ", .anglais = "field "}, langue)) + std::to_string(champ) +
         Traduit({.francais = " (levées du déclarant ", .anglais = " (tricks of declarer "}, langue) + std::to_string(k / 5 + 1) +
         Traduit({.francais = ", dénomination ", .anglais = ", strain "}, langue) + std::to_string(k % 5 + 1) + ")";
}

}  // namespace

// French puts a space before the colon, English does not.
std::string DeuxPoints(Idiome langue) { return Traduit({.francais = " : ", .anglais = ": "}, langue); }

std::string MessageErreurFichier(const ErreurFichier& e, Idiome langue) {
  using G = ErreurFichier::Genre;
  const std::string lieu = Lieu(e.fichier, e.ligne, langue);
  // Ouverture and Ecriture put the system's reason after the place. Parse faults instead quote the
  // found text after the place and the separator.
  switch (e.genre) {
    case G::Ouverture:
      return Traduit({.francais = "Impossible de lire le fichier ", .anglais = "Cannot read the file "}, langue) + lieu + Raison(e) + ".";
    case G::Ecriture:
      return Traduit({.francais = "Impossible d'écrire le fichier ", .anglais = "Cannot write the file "}, langue) + lieu + Raison(e) + ".";
    case G::NombreInvalide:
      return lieu + DeuxPoints(langue) + Guillemets(e.trouve, langue) + Traduit({.francais = " n'est pas un nombre valide.", .anglais = " is not a valid number."}, langue);
    case G::HorsLimites:
      return lieu + DeuxPoints(langue) + Traduit({.francais = "la valeur ", .anglais = "the value "}, langue) + Guillemets(e.trouve, langue) +
             Traduit({.francais = " est hors limites.", .anglais = " is out of range."}, langue);
    case G::FinPrematuree:
      return lieu + DeuxPoints(langue) + Traduit({.francais = "le fichier s'arrête avant sa dernière ligne.", .anglais = "the file ends before its last line."}, langue);
    case G::LigneInvalide:
      return lieu + DeuxPoints(langue) + RaisonLigneInvalide(e.cause, langue);
    case G::EchelleInvalide:
      return lieu + DeuxPoints(langue) + Guillemets(e.trouve, langue) +
             Traduit({.francais = " n'est pas une échelle d'honneurs (M ou Z attendu).", .anglais = " is not an honour scale (M or Z expected)."}, langue);
  }
  // Reached only for a genre outside the listed ones; the file layer's own text is used then.
  return e.what();
}

std::string MessageReferenceTropCourte(const std::string& chemin, long lues, long demandees, Idiome langue) {
  // The three values fill %1, %2 and %3 in this order in both languages.
  return Insere(Traduit({.francais = "Le fichier de référence %1 ne contient que %2 donnes, %3 demandées.",
                         .anglais = "The reference file %1 holds only %2 deals, %3 were asked."}, langue),
                {chemin, std::to_string(lues), std::to_string(demandees)});
}

std::string MessageLigneReference(const std::string& chemin, long ligne, const ResultatLigne& r, Idiome langue) {
  // A champ of 0 marks a whole-deal fault, such as DonneIncomplete or TexteEnTrop, so no field
  // part is added.
  const std::string debut = Lieu(chemin, ligne, langue) + (r.champ > 0 ? ", " + Champ(r.champ, langue) : "") + DeuxPoints(langue);
  switch (r.erreur) {
    case ErreurLigne::Aucune:
      break;
    case ErreurLigne::ChampVide:
      return debut + Traduit({.francais = "valeur vide (espace en tête ou doublée, ou ligne trop courte).",
                              .anglais = "empty value (a leading or doubled space, or the line ends too early)."}, langue);
    case ErreurLigne::PasUnEntier:
      return debut + Guillemets(r.texte, langue) + Traduit({.francais = " n'est pas un entier.", .anglais = " is not an integer."}, langue);
    case ErreurLigne::EspaceManquant:
      return debut + Traduit({.francais = "la valeur ", .anglais = "the value "}, langue) + Guillemets(r.texte, langue) +
             Traduit({.francais = " n'est pas suivie d'une espace.", .anglais = " is not followed by a space."}, langue);
    case ErreurLigne::MainHorsBornes:
      // The text here is the field's run of digits, so it is shown without Guillemets; it holds
      // the digits as written, even past 99999.
      return debut + Traduit({.francais = "la main ", .anglais = "the holding "}, langue) + r.texte + Traduit({.francais = " dépasse 8191.", .anglais = " is above 8191."}, langue);
    case ErreurLigne::LeveesHorsBornes:
      return debut + Traduit({.francais = "le nombre de levées ", .anglais = "the trick count "}, langue) + r.texte +
             Traduit({.francais = " dépasse 13.", .anglais = " is above 13."}, langue);
    case ErreurLigne::DonneIncomplete:
      return debut + Traduit({.francais = "les quatre mains ne forment pas une donne complète (13 cartes chacune, aucune carte en double).",
                              .anglais = "the four hands are not a complete deal (13 cards each, no card held twice)."}, langue);
    case ErreurLigne::TexteEnTrop:
      return debut + Guillemets(r.texte, langue) +
             Traduit({.francais = " après la 36e valeur (une ligne en a exactement 36).",
                      .anglais = " after the 36th value (a line holds exactly 36)."}, langue);
  }
  // Aucune gives only the place with its separator, with no reason after it.
  return debut;
}

std::string MessageLigneIllisible(const std::string& chemin, long ligne, DefautLigne defaut, Idiome langue) {
  const std::string debut = Lieu(chemin, ligne, langue) + DeuxPoints(langue);
  // Each case tells the user which line ends are accepted or what was found, naming the line
  // through Lieu.
  switch (defaut) {
    case DefautLigne::OctetNul:
      return debut + Traduit({.francais = "la ligne contient un octet nul.", .anglais = "the line holds a NUL byte."}, langue);
    case DefautLigne::RetourChariotSeul:
      return debut + Traduit({.francais = "fin de ligne CR seule (les lignes finissent par CR LF ou LF).",
                              .anglais = "CR-only line end (lines end with CR LF or LF)."}, langue);
    case DefautLigne::TropLongue:
      return debut + Traduit({.francais = "ligne de plus de 4096 caractères.", .anglais = "line over 4096 characters."}, langue);
    case DefautLigne::Aucun:
    case DefautLigne::TexteEnTrop:
      break;
  }
  // Aucun and TexteEnTrop have no wording of their own here and give only the place.
  return debut;
}

std::string MessageReferenceIntrouvable(const std::string& chemin, Idiome langue) {
  // The path is put between double quotes so that the command can be pasted as it is even when the
  // path holds spaces.
  const std::string commande = "korvalo-donnes generate --count 100000 --seed 20261211 --output \"" + chemin + "\"";
  return Insere(Traduit({.francais = "Le fichier de référence %1 est introuvable. Pour en créer un (environ 4 donnes "
                                     "par seconde et par cœur) : %2",
                         .anglais = "The reference file %1 is missing. To make one (about 4 deals a second per core): %2"}, langue),
                {chemin, commande});
}

// The path alone, without a line, since the fault is at the file's end.
std::string MessageFichierCoupe(const std::string& chemin, Idiome langue) {
  return chemin + DeuxPoints(langue) +
         Traduit({.francais = "la dernière ligne n'a pas de fin de ligne : le fichier a peut-être été coupé.",
                  .anglais = "the last line has no line end: the file may have been cut."}, langue);
}

// Reports that the file was replaced, naming only the path.
std::string MessageReferenceCompletee(const std::string& chemin, Idiome langue) {
  return chemin + DeuxPoints(langue) +
         Traduit({.francais = "fichier vide ou copie incomplète des donnes livrées, remplacé par le fichier livré complet.",
                  .anglais = "empty file or incomplete copy of the shipped deals, replaced by the complete shipped file."}, langue);
}

}  // namespace korvalo
