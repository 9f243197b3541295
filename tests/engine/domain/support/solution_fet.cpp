// A FET file solved by fet-cl (see the header).
#include "engine/domain/support/solution_fet.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace nv::fet {

namespace {

// A file that cannot be opened reads as an empty string, with no exception. Callers rely on it: an
// empty log lacks the success line and an empty statistics page is refused.
std::string LireTout(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The last lines of a log, for a message.
std::string FinDuJournal(const std::string& ATexte) {
  // Counted in bytes: a log of 2000 gives "..." and its last 1500, one of 1500 or fewer comes back
  // whole.
  constexpr size_t Taille = 1500;
  return ATexte.size() <= Taille ? ATexte : "..." + ATexte.substr(ATexte.size() - Taille);
}

std::string DecoderEntites(std::string ATexte) {
  static const std::pair<const char*, const char*> Entites[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
  // The table's order matters: "&amp;" goes last, so "&amp;lt;" ends as the text "&lt;" and is not
  // decoded a second time into "<". Each search resumes one past the replaced character, which
  // keeps "&amp;amp;" from collapsing beyond "&amp;".
  for (const auto& [entite, caractere] : Entites)
    for (size_t p = ATexte.find(entite); p != std::string::npos; p = ATexte.find(entite, p + 1))
      ATexte.replace(p, std::char_traits<char>::length(entite), caractere);
  return ATexte;
}

// The texts of the cells ("<th>" or "<td>") of a table row, in order.
std::vector<std::string> Cellules(const std::string& ALigne) {
  std::vector<std::string> cellules;
  size_t p = 0;
  while (true) {
    const size_t th = ALigne.find("<th", p), td = ALigne.find("<td", p);
    // npos is the largest size_t, so the minimum is the nearer of the two cells and equals npos
    // only when neither kind is left.
    const size_t debut = std::min(th, td);
    if (debut == std::string::npos) break;
    const char* fermeture = debut == th ? "</th>" : "</td>";
    // The text starts after the tag's own '>', which skips any attributes.
    const size_t contenu = ALigne.find('>', debut);
    if (contenu == std::string::npos) break;
    const size_t fin = ALigne.find(fermeture, contenu);
    if (fin == std::string::npos) break;
    cellules.push_back(DecoderEntites(ALigne.substr(contenu + 1, fin - contenu - 1)));
    // Both closing tags are 5 characters long. For "<th>Teacher</th>", contenu is 3 and fin is 11:
    // the text is the 7 characters from 4, and the search goes on at 16.
    p = fin + 5;
  }
  return cellules;
}

uint32_t Entier(const std::string& ATexte, const std::string& AProfesseur) {
  uint32_t valeur = 0;
  // At most 9 digits, so the largest value, 999999999, fits in 32 bits. An empty cell, a sign, a
  // space or a decimal point raises; AProfesseur serves only the message.
  if (ATexte.empty() || ATexte.size() > 9 || ATexte.find_first_not_of("0123456789") != std::string::npos)
    throw EExceptionFichierFet("Statistiques FET : nombre illisible pour " + AProfesseur + " : \"" + ATexte + "\"");
  for (char c : ATexte) valeur = valeur * 10 + static_cast<uint32_t>(c - '0');
  return valeur;
}

}  // namespace

std::map<std::string, TStatistiquesProfesseurFet> LireStatistiquesProfesseursFet(const std::string& ATexteHtml) {
  // The table whose header row starts with "Teacher"; its columns found by their headers.
  const size_t entete = ATexteHtml.find("<th>Teacher</th>");
  if (entete == std::string::npos) throw EExceptionFichierFet("Statistiques FET : pas de tableau des professeurs");
  // Searched backwards from the header cell, to get the table that holds it when others come
  // earlier in the page.
  const size_t debutTable = ATexteHtml.rfind("<table", entete);
  const size_t finTable = ATexteHtml.find("</table>", entete);
  if (debutTable == std::string::npos || finTable == std::string::npos)
    throw EExceptionFichierFet("Statistiques FET : tableau des professeurs incomplet");
  const std::string table = ATexteHtml.substr(debutTable, finTable - debutTable);

  std::vector<std::vector<std::string>> lignes;
  for (size_t p = table.find("<tr"); p != std::string::npos; p = table.find("<tr", p + 3)) {
    const size_t fin = table.find("</tr>", p);
    if (fin == std::string::npos) break;
    lignes.push_back(Cellules(table.substr(p, fin - p)));
  }
  int heures = -1, libres = -1, trous = -1;
  // lignes.size() means "no header row yet". The loop below stops once premiere changes, so the
  // first header row decides the columns.
  size_t premiere = lignes.size();
  for (size_t l = 0; l < lignes.size() && premiere == lignes.size(); ++l)
    if (!lignes[l].empty() && lignes[l][0] == "Teacher") {
      for (size_t c = 0; c < lignes[l].size(); ++c) {
        if (lignes[l][c] == "Hours per week") heures = static_cast<int>(c);
        if (lignes[l][c] == "Free days") libres = static_cast<int>(c);
        if (lignes[l][c] == "Total gaps") trous = static_cast<int>(c);
      }
      premiere = l + 1;
    }
  if (heures < 0 || libres < 0 || trous < 0)
    throw EExceptionFichierFet("Statistiques FET : colonnes des professeurs introuvables");
  // The highest of the three column indexes; the cast is sound only after the check for -1. With
  // columns 1, 3 and 5, a row needs at least 6 cells to be read.
  const auto largeur = static_cast<size_t>(std::max({heures, libres, trous}));

  std::map<std::string, TStatistiquesProfesseurFet> statistiques;
  for (size_t l = premiere; l < lignes.size(); ++l) {
    const std::vector<std::string>& ligne = lignes[l];
    if (ligne.size() <= largeur || ligne[0].empty()) continue;  // the foot row: an empty cell, then the date
    // The values follow the field order of the structure: hours, free days, gaps. If a name comes
    // twice, the later row replaces the earlier.
    statistiques[ligne[0]] = {Entier(ligne[static_cast<size_t>(heures)], ligne[0]),
                              Entier(ligne[static_cast<size_t>(libres)], ligne[0]),
                              Entier(ligne[static_cast<size_t>(trous)], ligne[0])};
  }
  return statistiques;
}

TSolutionFet ResoudreAvecFetCl(const std::string& AFichier, const std::string& ADossier, uint32_t ALimiteSecondes,
                               uint32_t ASemence) {
  namespace fs = std::filesystem;
  // The error code is not read: without the folder no log can be written, and the empty log makes
  // the run end in an exception further down.
  std::error_code ec;
  fs::create_directories(ADossier, ec);
  const std::string journal = ADossier + "/fet-cl.log";
  // The name without folder or extension ("ecole" for "/tmp/ecole.fet"), from which the result
  // paths are built below.
  const std::string nom = fs::path(AFichier).stem().string();

  // Only the solved file and the statistics: every other timetable off.
  std::vector<std::string> arguments{"fet-cl",
                                     "--inputfile=" + AFichier,
                                     "--outputdir=" + ADossier,
                                     "--timelimitseconds=" + std::to_string(ALimiteSecondes),
                                     "--htmllevel=0",
                                     "--language=en_US"};
  // A seed of 0 counts as 1, so both give the same run. Seed 1 yields the components 7919 to 7924;
  // as k is added after the modulo, the last five are at least 1 whatever the seed.
  const uint32_t s = ASemence == 0 ? 1 : ASemence;
  const char* composantes[] = {"10", "11", "12", "20", "21", "22"};
  for (uint32_t k = 0; k < 6; ++k)
    arguments.push_back(std::string("--randomseeds") + composantes[k] + "=" + std::to_string(s * 7919u % 1000003u + k));
  for (const char* option : {"dayshorizontal", "daysvertical", "timehorizontal", "timevertical", "subgroups", "groups",
                             "years", "teachersfreeperiods", "rooms", "subjects", "activitytags", "activities", "xml"})
    arguments.push_back(std::string("--writetimetables") + option + "=false");
  for (const char* option :
       {"--writetimetableconflicts=false", "--writetimetablesteachers=true", "--writetimetablesstatistics=true",
        "--warnifusingnotperfectconstraints=false", "--warnifusingstudentsminhoursdailywithallowemptydays=false",
        "--warnifusinggroupactivitiesininitialorder=false", "--warnsubgroupswiththesameactivities=false"})
    arguments.push_back(option);
  // These pointers lead into the strings of arguments, which must not change or grow until the
  // child has started. execvp needs the closing null.
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);

  const auto debut = std::chrono::steady_clock::now();
  const pid_t enfant = ::fork();
  if (enfant < 0) throw EExceptionFichierFet("fet-cl : fork impossible");
  // Arguments and log path are ready before the fork, because allocating in the child could block
  // on a lock held by another thread of the parent. _exit leaves without flushing the stdio
  // buffers copied from the parent or running its exit handlers.
  if (enfant == 0) {
    // Truncating matters when a folder is used again: a success line left by an earlier run would
    // otherwise be taken for this one's.
    const int sortie = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (sortie >= 0) {
      ::dup2(sortie, 1);
      ::dup2(sortie, 2);
      ::close(sortie);
    }
    ::execvp("fet-cl", argv.data());
    ::_exit(127);
  }
  int statut = 0;
  rusage usage{};
  pid_t fini;
  // A signal can interrupt the wait, hence the retry on EINTR. wait4 reports the usage of this
  // child, not the total of all children.
  do fini = ::wait4(enfant, &statut, 0, &usage);
  while (fini < 0 && errno == EINTR);

  TSolutionFet solution;
  solution.SecondesMur = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  // Seconds and microseconds are summed apart: 2 s 600000 µs of user time and 0 s 700000 µs of
  // system time give 2 + 1.3 = 3.3.
  solution.SecondesCpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  const std::string texte = LireTout(journal);
  // Must come first: WEXITSTATUS has a meaning only for a child that exited by itself, not for one
  // ended by a signal.
  if (fini < 0 || !WIFEXITED(statut))
    throw EExceptionFichierFet("fet-cl arrêté sur " + AFichier + "\n" + FinDuJournal(texte));
  // 127 is the code the child gives when execvp returns, tested before the general failure to get
  // its own message.
  if (WEXITSTATUS(statut) == 127)
    throw EExceptionFichierFet("fet-cl introuvable : installer fet (scripts/install-deps)");
  // An exit code of 0 is not enough: the log must also hold the success line.
  if (WEXITSTATUS(statut) != 0 || texte.find("Simulation successful") == std::string::npos)
    throw EExceptionFichierFet("fet-cl n'a pas résolu " + AFichier + " (code " + std::to_string(WEXITSTATUS(statut)) +
                               ")\n" + FinDuJournal(texte));

  const std::string resultats = ADossier + "/timetables/" + nom + "/" + nom;
  // For "ecole" this is timetables/ecole/ecole_data_and_timetable.fet under ADossier.
  solution.Fichier = resultats + "_data_and_timetable.fet";
  if (!fs::exists(solution.Fichier))
    throw EExceptionFichierFet("fet-cl n'a pas écrit " + solution.Fichier + "\n" + FinDuJournal(texte));
  solution.Donnees = LireFichierFet(solution.Fichier);
  const std::string statistiques = LireTout(resultats + "_teachers_statistics.html");
  // Covers a missing page as well as an empty one, since both read as an empty string.
  if (statistiques.empty())
    throw EExceptionFichierFet("fet-cl n'a pas écrit les statistiques des professeurs de " + AFichier);
  solution.StatistiquesProfesseurs = LireStatistiquesProfesseursFet(statistiques);
  return solution;
}

}  // namespace nv::fet
