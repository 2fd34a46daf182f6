/*
 * Returns korvalo-cli's usage text in the language handed in. The text is chosen from two full
 * versions, French and English. Analyse puts it after the unknown-command message when the command
 * is empty or not one it knows. RefuseArguments puts it after its own message, with exit status 2.
 * For --help, LitLigneDeCommande throws it with status 0, and main then writes it to stdout
 * instead of stderr.
 */
#include "Usage.h"

#include "Bilingue.h"

namespace korvalo {

// The text has no final newline, because main adds one to every message before writing it. When
// the usage is prefixed by another message, the caller inserts a newline between the two.
std::string MessageUsage(Idiome langue) {
  // The French and English texts list the same commands in the same order, line for line, so a
  // change to one must be made to the other. Each description starts at a fixed column. When a
  // command's options are too long for that, its description or the rest of its options go on the
  // next line, indented to the same column, and that alignment has to be kept in both languages.
  // The French text uses « » quotes and a space before the colon, while the English one uses
  // escaped double quotes.
  return Traduit({
      .francais =
          "usage : korvalo-cli [--data-dir DOSSIER] [--lang fr|en] COMMANDE\n"
          "  evaluate --system S --deals N [--save]   évalue le système S (1..6) sur N donnes (1..100000)\n"
          "  values --system S                        valeurs du système S\n"
          "  compare                                  comparaison des six systèmes\n"
          "  overbids                                 bornes des surenchères\n"
          "  hands --system S --deals N               points et levées de chaque donne, une ligne par observation\n"
          "  bench                                    empreinte et durée des six systèmes sur data/FichierReference.txt\n"
          "  scoreboard [--deals N] [--systems LETTRES] [--pairs] [--format text|csv|json]\n"
          "                                           précision des comptes (REQM ...) avec intervalles à 95 %\n"
          "  thresholds [--deals N] [--systems LETTRES] [--vul none|vul|both] [--pairs] [--curves] [--format text|csv|json]\n"
          "                                           à combien de points demander la manche ou le chelem (IMP, TPP)\n"
          "  fit --system A|B [--objective nt|suit|both|imps] [--deals N] [--start current|defaults]\n"
          "      [--passes P] [--write] [--format text|json]\n"
          "                                           ajuste Personnel A ou B aux donnes (pli 1), bilan sur le pli 2\n"
          "  fit --count RADICAL|FICHIER [--simplify] [--output FICHIER.compte] [--objective ...] [--deals N]\n"
          "      [--passes P] [--format text|csv|json]\n"
          "                                           ajuste les points d'honneurs et les cases d'un compte ; --simplify : plus simple\n"
          "  counts                                   les comptes trouvés (livrés, et Comptes/ du dossier de données)\n"
          "  floor [--file FICHIER] [--k K] [--format text|csv|json]\n"
          "                                           plancher de bruit (levées que les mains adverses décident)\n"
          "  makes --contract 1NT|3NT|6NT|7NT|4M|5m|6|7 [--by hcp] [--deals N] [--systems LETTRES]\n"
          "      [--format text|csv|json]             part des contrats faits par total de points (Wilson 95 %)\n"
          "  scoreboard, thresholds, makes et hands prennent aussi [--counts RADICAL|FICHIER[,...]|all]\n"
          "  scoreboard, thresholds, makes, floor et fit prennent aussi [--where TRANCHE] [--declarer fixed|best|natural]\n"
          "      TRANCHE : conditions jointes par « and » : hcp=A..B split=A..B shape=balanced|semibalanced|unbalanced\n"
          "      fit=A..B strain=major|minor|nt majorfit=yes|no controls=A..B",
      .anglais =
          "usage: korvalo-cli [--data-dir FOLDER] [--lang fr|en] COMMAND\n"
          "  evaluate --system S --deals N [--save]   evaluates system S (1..6) on N deals (1..100000)\n"
          "  values --system S                        values of system S\n"
          "  compare                                  comparison of the six systems\n"
          "  overbids                                 bounds of overbids\n"
          "  hands --system S --deals N               points and tricks of each deal, one line per observation\n"
          "  bench                                    checksum and time of the six systems on data/FichierReference.txt\n"
          "  scoreboard [--deals N] [--systems LETTERS] [--pairs] [--format text|csv|json]\n"
          "                                           accuracy of the counts (RMSE ...) with 95 % intervals\n"
          "  thresholds [--deals N] [--systems LETTERS] [--vul none|vul|both] [--pairs] [--curves] [--format text|csv|json]\n"
          "                                           at how many points to bid game or slam (IMPs, total points)\n"
          "  fit --system A|B [--objective nt|suit|both|imps] [--deals N] [--start current|defaults]\n"
          "      [--passes P] [--write] [--format text|json]\n"
          "                                           fits Personnel A or B to the deals (fold 1), held-out report on fold 2\n"
          "  fit --count STEM|FILE [--simplify] [--output FILE.compte] [--objective ...] [--deals N]\n"
          "      [--passes P] [--format text|csv|json]\n"
          "                                           fits a count's honour points and slots; --simplify: simpler forms\n"
          "  counts                                   the counts found (shipped, and Comptes/ of the data folder)\n"
          "  floor [--file FILE] [--k K] [--format text|csv|json]\n"
          "                                           noise floor (tricks the opponents' hands decide)\n"
          "  makes --contract 1NT|3NT|6NT|7NT|4M|5m|6|7 [--by hcp] [--deals N] [--systems LETTERS]\n"
          "      [--format text|csv|json]             share of contracts made by point total (Wilson 95 %)\n"
          "  scoreboard, thresholds, makes and hands also take [--counts STEM|FILE[,...]|all]\n"
          "  scoreboard, thresholds, makes, floor and fit also take [--where SLICE] [--declarer fixed|best|natural]\n"
          "      SLICE: conditions joined by \"and\": hcp=A..B split=A..B shape=balanced|semibalanced|unbalanced\n"
          "      fit=A..B strain=major|minor|nt majorfit=yes|no controls=A..B"}, langue);
}

}  // namespace korvalo
