#include "exchange/national/noms_groupes_sts.h"

#include <vector>

#include "core/chaines.h"

namespace nv {

namespace {

bool LettreOuChiffreAscii(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Letters, digits, blanks, "-" and "_" kept.
std::string CaracteresPermisSTS(const std::string& ATexte) {
  std::string r;
  for (const char c : ATexte)
    if (LettreOuChiffreAscii(c) || c == ' ' || c == '-' || c == '_') r += c;
  return r;
}

std::string EnAscii(const std::string& ATexte) {
  return ConvertirSelonEncodage(ATexte, *EncodageDepuisPageDeCode(20127));
}

// The suffixes in the order they are tried, each with the length the name is cut to first.
struct TSuffixeSTS {
  size_t Longueur;
  std::string Texte;
};

const std::vector<TSuffixeSTS>& SuffixesSTS() {
  static const std::vector<TSuffixeSTS> suffixes = [] {
    std::vector<TSuffixeSTS> s{{LongueurMaxNomGroupeSTS, ""}};
    for (char c = 'A'; c <= 'Z'; ++c) s.push_back({LongueurMaxNomGroupeSTS - 1, std::string(1, c)});
    for (char second = 'A'; second <= 'Z'; ++second) {
      s.push_back({LongueurMaxNomGroupeSTS - 2, std::string(1, second)});
      for (char premier = 'A'; premier <= 'Z'; ++premier)
        s.push_back({LongueurMaxNomGroupeSTS - 2, std::string{premier, second}});
    }
    return s;
  }();
  return suffixes;
}

}  // namespace

std::string NomGroupeSTSDeNom(const std::string& ANom) {
  const std::string ascii(Rogner(EnAscii(ANom)));
  std::string simple;
  // A run of blanks (spaces and control characters) becomes one space.
  for (const char c : ascii) {
    const bool blanc = static_cast<unsigned char>(c) <= ' ';
    if (!blanc)
      simple += c;
    else if (simple.empty() || simple.back() != ' ')
      simple += ' ';
  }
  return MajusculesAscii(CaracteresPermisSTS(simple));
}

std::string LibelleLongSTSDeNom(const std::string& ANom) {
  std::string sansApostrophes;
  for (const char c : ANom)
    if (c != '\'') sansApostrophes += c;
  return CaracteresPermisSTS(EnAscii(sansApostrophes));
}

std::string NomGroupeSTSLibre(const std::string& ACandidat, const TDisponibiliteNomGroupeSTS& ADisponibilite) {
  std::string nom;
  for (const TSuffixeSTS& suffixe : SuffixesSTS()) {
    nom = ACandidat.substr(0, suffixe.Longueur) + suffixe.Texte;
    // Each prefix makes a name longer: at most a few rounds before the length refuses it.
    while (ADisponibilite.GroupeNationalPris && ADisponibilite.GroupeNationalPris(nom) &&
           nom.size() <= LongueurMaxNomGroupeSTS)
      nom = "_" + nom;
    while (ADisponibilite.DivisionNationale && ADisponibilite.DivisionNationale(nom) &&
           nom.size() <= LongueurMaxNomGroupeSTS)
      nom = "-" + nom;
    if (nom.size() <= LongueurMaxNomGroupeSTS && !(ADisponibilite.DejaAttribue && ADisponibilite.DejaAttribue(nom)))
      return nom;
  }
  return nom;
}

}  // namespace nv
