// The names sent to GEP for groups and rooms (noms_gep.h).
#include "exchange/gep/noms_gep.h"

#include <algorithm>
#include <memory>

#include "core/chaines.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/groupes.h"
#include "engine/domain/relation_cours_ressource.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/requetes_cours.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The first ALongueur characters (code points) of the text.
std::string Debut(const std::string& ATexte, size_t ALongueur) {
  const std::u32string caracteres = CaracteresDe(ATexte);
  return TexteDe(std::u32string_view(caracteres).substr(0, ALongueur));
}
size_t Longueur(const std::string& ATexte) { return CaracteresDe(ATexte).size(); }
bool MemesHuitPremiers(const std::string& a, const std::string& b) { return EgauxSansCasse(Debut(a, 8), Debut(b, 8)); }

// Both tables are created and freed together, so they are null together. The marks live apart from
// them and last until ReinitialiserMarquesNomsGEP, even when the tables are recreated.
std::unique_ptr<TTableNomsVersGEP<TypeGroupeVersGEP>> GGroupes;
std::unique_ptr<TTableNomsVersGEP<TypeSalleVersGEP>> GSalles;
TypeMarquesNomsGEP GMarques;

// A character of codes 0 to 255 that GEP refuses in a group name.
bool Refuse(char32_t ACar) {
  // Characters beyond code 255 are kept, whatever they are.
  if (ACar > 255) return false;
  switch (ACar) {
    case U' ':
    case U'-':
    case U'_':
    case U'\\':
    case U'/': return false;
    // These capitals are refused by name; other accented letters, such as Â or Ê, pass through the
    // letter test below.
    case U'À':
    case U'Ç':
    case U'È':
    case U'É':
    case U'Ë':
    case U'Ï':
    case U'Ô':
    case U'Ù': return true;
    default: break;
  }
  const bool chiffre = ACar >= U'0' && ACar <= U'9';
  // The codes from 0xC0 are the accented letters of Latin-1, except 0xD7 and 0xF7, the
  // multiplication and division signs.
  const bool lettre = (ACar >= U'A' && ACar <= U'Z') || (ACar >= U'a' && ACar <= U'z') || ACar == 0xAA ||
                      ACar == 0xB5 || ACar == 0xBA || (ACar >= 0xC0 && ACar != 0xD7 && ACar != 0xF7);
  return !chiffre && !lettre;
}

// The articles of a table other than its empty one, in the order of their names whatever the case.
template <class TTable, class TNom>
TCardinalDynArray ParNom(TTable& ATable, TNom ANom) {
  TCardinalDynArray numeros;
  for (uint32_t numero : ATable.NumerosArticles())
    if (numero != ATable.NumeroArticleVide()) numeros.push_back(numero);
  // The order decides who keeps a plain name and who gets a suffix. A stable sort leaves equal
  // names in table order, so the same data gives the same result.
  std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
    return MajusculesLocale(ANom(ATable.Get(a))) < MajusculesLocale(ANom(ATable.Get(b)));
  });
  return numeros;
}

bool DeLEtablissementCourant(TBaseXiZYV& ABase, uint32_t ACours) {
  return ABase.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(ACours,
                                                                                    NumeroEtablissementCourant(ABase));
}

// The next suffix letter: 'A' for none, the next letter, 0 after 'Z'.
char Suivante(char ALettre) { return ALettre == 0 ? 'A' : ALettre == 'Z' ? 0 : static_cast<char>(ALettre + 1); }

}  // namespace

// Refuses an article if its name, compared in capitals, or its number is already present, and then
// changes nothing. Callers rely on the false result to try another name.
template <class T>
bool TTableNomsVersGEP<T>::Creer(const T& AArticle) {
  std::string cle = MajusculesLocale(AArticle.Nom);
  if (FNoms.count(cle) != 0 || FRangsNumeros.count(AArticle.NumeroGroupeOuSalle()) != 0) return false;
  FNoms.insert(std::move(cle));
  // The size before push_back is the index the new article is about to take, so this line must
  // stay ahead of it.
  FRangsNumeros.emplace(AArticle.NumeroGroupeOuSalle(), FArticles.size());
  FArticles.push_back(AArticle);
  return true;
}

// The pointer leads into the table itself, so it must not be kept after the tables are recreated
// or freed.
template <class T>
const T* TTableNomsVersGEP<T>::DeNumero(uint32_t ANumero) const {
  const auto rang = FRangsNumeros.find(ANumero);
  return rang == FRangsNumeros.end() ? nullptr : &FArticles[rang->second];
}

// The methods are defined in this source file, so other sources can link only with the types
// instantiated here; a further article type needs its own line.
template class TTableNomsVersGEP<TypeGroupeVersGEP>;
template class TTableNomsVersGEP<TypeSalleVersGEP>;

void RecreerTablesNomsGEP() {
  GGroupes = std::make_unique<TTableNomsVersGEP<TypeGroupeVersGEP>>();
  GSalles = std::make_unique<TTableNomsVersGEP<TypeSalleVersGEP>>();
}
void LibererTablesNomsGEP() {
  GGroupes.reset();
  GSalles.reset();
}
TTableNomsVersGEP<TypeGroupeVersGEP>* TableGroupesVersGEP() { return GGroupes.get(); }
TTableNomsVersGEP<TypeSalleVersGEP>* TableSallesVersGEP() { return GSalles.get(); }

const TypeMarquesNomsGEP& MarquesNomsGEP() { return GMarques; }
void ReinitialiserMarquesNomsGEP() { GMarques = {}; }

// Capitals come first because Refuse lists the accented letters only as capitals: "3ÈME A" becomes
// "3ME A", while a lower-case è would pass. A name made only of refused characters gives an empty
// text.
std::string NomGroupePourGEP(const std::string& ANom) {
  std::u32string caracteres = CaracteresDe(MajusculesLocale(ANom));
  std::erase_if(caracteres, Refuse);
  return TexteDe(caracteres);
}

// One existing course of normal teaching is enough. With several establishments, the group must
// also have a class in the current one.
bool GroupeUtilisePourGEP(uint32_t AGroupe) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  bool utilise = false;
  for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(G::Groupe, AGroupe, TypeDomaine::DomainePlein()))
    if (base.FCours->Existe(cours) && base.FCours->Get(cours).StatutCours == TypeStatutCours::EnseignementNormal) {
      utilise = true;
      break;
    }
  if (!utilise || !EstMultiEtablissement(&base)) return utilise;
  TXiGroupe& groupes = *base.FGroupe;
  // The class test reads the table's current record, so the position is moved to the group and
  // then put back for the caller, which may be in the middle of its own walk.
  groupes.SauverCourant();
  groupes.AccederParNumero(AGroupe);
  const bool deLEtablissement = GroupeCourantAUneClasseDeLEtablissement(base, NumeroEtablissementCourant(base));
  groupes.RestaurerCourant();
  return deLEtablissement;
}

// Gives each used group without a named GEP group a free name of at most 8 characters. The tables
// must be new for each run: a group already in GGroupes has its number refused with every
// candidate, and the search would end in EErreurNomsGEP.
void ConstruireNomsGroupesGEP() {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!GGroupes) RecreerTablesNomsGEP();
  TXiGroupe& groupes = *base.FGroupe;
  TXiGroupeGEP& groupesGEP = *base.FGroupeGEP;
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  groupes.SauverCourant();
  // Restores the current record on any way out, including the exceptions thrown when no name is
  // free.
  struct TRestauration {
    TXiGroupe& T;
    ~TRestauration() { T.RestaurerCourant(); }
  } restauration{groupes};
  for (uint32_t groupe : ParNom(groupes, [](const TypeGroupe& g) { return g.Nom.VersChaine(); })) {
    if (!GroupeUtilisePourGEP(groupe)) continue;
    groupes.AccederParNumero(groupe);
    const TypeGroupe& g = groupes.Get(groupe);
    // A group already linked to a GEP group with a name gets no entry in the table.
    if (g.NumeroGroupeGEP != 0 && groupesGEP.Existe(g.NumeroGroupeGEP) &&
        !groupesGEP.Get(g.NumeroGroupeGEP).Nom.VersChaine().empty())
      continue;
    const std::string nom = g.Nom.VersChaine();
    const std::string b = NomGroupePourGEP(nom);
    if (Longueur(b) < Longueur(MajusculesLocale(nom))) GMarques.GroupesModifies = true;
    size_t largeur = 8;
    char s1 = 0, s2 = 0;
    for (;;) {
      // Suffix letters take the place of the last characters, s1 changing fastest. "MATHSGR1" is
      // tried first, then "MATHSGRA" to "MATHSGRZ", then "MATHSGA", "MATHSGAA" to "MATHSGZA", then
      // "MATHSGB". A short name simply grows: "6A" gives "6AA".
      std::string candidat = Debut(b, largeur) + (s1 ? std::string(1, s1) : "") + (s2 ? std::string(1, s2) : "");
      // A GEP group of that name that is not this group's: a leading "_", the name kept to the 8 characters
      // the files send.
      for (size_t prefixes = 0;; ++prefixes) {
        const uint32_t gep =
            groupesGEP.NumeroArticleDEtablissementBaseEtNom(etablissement, TypeChaineCourte16(candidat));
        if (gep == 0 || !MemesHuitPremiers(groupesGEP.Get(gep).Nom.VersChaine(), candidat) ||
            GroupeCorrespondAuGroupeGEP(groupe, gep))
          break;
        // After eight prefixes the candidate is nothing but underscores, and one more would leave
        // it unchanged.
        if (prefixes == 8)
          throw EErreurNomsGEP("Aucun nom GEP libre pour le groupe '" + nom + "' : '" + candidat + "' est pris");
        GMarques.GroupesModifies = true;
        candidat = Debut("_" + candidat, 8);
      }
      if (GGroupes->Creer({candidat, groupe})) break;
      GMarques.GroupesModifies = true;
      if (s1 == 0) {
        s1 = 'A';
        // Makes room for the first letter within the 8 characters; the second letter takes one
        // more place further down.
        if (largeur == 8) largeur = 7;
      } else if (s1 == 'Z') {
        s1 = 0;
        if (s2 == 0) {
          s2 = 'A';
          largeur = largeur > 0 ? largeur - 1 : 0;
        } else if (s2 == 'Z') {
          throw EErreurNomsGEP("Aucun nom GEP libre pour le groupe '" + nom + "'");
        } else {
          s2 = Suivante(s2);
        }
      } else {
        s1 = Suivante(s1);
      }
    }
  }
}

// Gives each used room a free name of at most 5 characters. As with groups, a second run needs new
// tables, or the room numbers already present make every candidate fail. Unlike for groups, the
// status of the courses is not looked at.
void ConstruireNomsSallesGEP() {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!GSalles) RecreerTablesNomsGEP();
  TXiSalle& salles = *base.FSalle;
  const bool plusieurs = EstMultiEtablissement(&base);
  for (uint32_t salle : ParNom(salles, [](const TypeSalle& s) { return s.Nom; })) {
    bool utilise = false;
    for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(G::Salle, salle, TypeDomaine::DomainePlein()))
      if (!plusieurs || DeLEtablissementCourant(base, cours)) {
        utilise = true;
        break;
      }
    if (!utilise) continue;
    const TypeSalle& s = salles.Get(salle);
    // An article with two or more occurrences is only marked, and gets no name in the table.
    if (s.NombreDOccurences >= 2) {
      GMarques.GroupeDeSallesRencontre = true;
      continue;
    }
    const std::string u = MajusculesLocale(s.Nom);
    const std::u32string caracteres = CaracteresDe(u);
    // The letters replace positions k - 2 and k - 1. "SALLE12" is tried as "SALLE", then "SALAE"
    // to "SALZE", then "SALLA", "SALAA" and so on; with three characters, the last two change.
    const size_t k = std::min<size_t>(5, caracteres.size());
    char s1 = 0, s2 = 0;
    for (;;) {
      std::u32string candidat = caracteres;
      if (k >= 2) {
        // The 4th and 5th characters of a name of 5 or more (the last two of a shorter one) give way.
        if (s1) candidat[k - 2] = static_cast<char32_t>(s1);
        if (s2) candidat[k - 1] = static_cast<char32_t>(s2);
      } else {
        // A name of fewer than 2 characters takes the letters after it.
        if (s1) candidat.push_back(static_cast<char32_t>(s1));
        if (s2) candidat.push_back(static_cast<char32_t>(s2));
      }
      // The full name in capitals is stored beside the shortened one, which alone has to be
      // unique.
      TypeSalleVersGEP article{TexteDe(std::u32string_view(candidat).substr(0, 5)), u, salle};
      if (GSalles->Creer(article)) break;
      GMarques.SallesModifiees = true;
      if (s1 == 0) {
        s1 = 'A';
      } else if (s1 == 'Z') {
        s1 = 0;
        // Both letters have run through the alphabet, so no candidate is left. Otherwise s2 moves
        // on, from none to 'A' the first time.
        if (s2 == 'Z') throw EErreurNomsGEP("Aucun nom GEP libre pour la salle '" + s.Nom + "'");
        s2 = Suivante(s2);
      } else {
        s1 = Suivante(s1);
      }
    }
  }
}

}  // namespace nv
