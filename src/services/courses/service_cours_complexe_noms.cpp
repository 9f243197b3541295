// The complex-course service: the partitions and parts created under unique names, the final group of a
// lesson found or created and named; see service_cours_complexe.h.
#include <algorithm>
#include <map>

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "model/params/parametres_ressources.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "services/courses/service_cours_complexe.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using GAP = TypeGenreGenerationAutomatiquePartie;
using OCoursComplexeNoms = TEnumOptionsNomGroupe;

// The first tries of a name: ending with "#", its base and the base followed by 1, numbered with digits;
// with "&", followed by A, numbered with letters; an empty name as "_#"; otherwise the name itself.
struct TNumerotation {
  // Base is what later tries are built from, while Candidat is the name to try now. The two differ
  // from the start only for a name ending in a marker.
  std::string Base;
  std::string Candidat;
  bool Chiffres = true;
  int32_t Indice = 0;
};

// "GR#" gives base "GR", candidate "GR1" and index 1, so the next try is 2 and yields "GR2". A
// plain "GR" starts at index 0 with itself as candidate, so its next try is 1, the one index at
// which DesambiguiserNom adds the "_": "GR_1". AVideNumerote turns an empty name into "_#", hence
// "_1".
TNumerotation Numerotation(const std::string& ANom, bool AVideNumerote) {
  const std::string nom = ANom.empty() && AVideNumerote ? std::string("_#") : ANom;
  TNumerotation n;
  if (!nom.empty() && (nom.back() == '#' || nom.back() == '&')) {
    n.Chiffres = nom.back() == '#';
    n.Base = nom.substr(0, nom.size() - 1);
    n.Candidat = n.Base + (n.Chiffres ? "1" : "A");
    n.Indice = 1;
  } else {
    n.Base = n.Candidat = nom;
  }
  return n;
}

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for accented letters.
std::string Majuscules(std::string ATexte) {
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ATexte;
}

// The comparison ignores case, and the size test comes first so that a text shorter than the
// prefix is refused. An empty prefix matches every text.
bool CommencePar(const std::string& ATexte, const std::string& APrefixe) {
  return ATexte.size() >= APrefixe.size() && Majuscules(ATexte.substr(0, APrefixe.size())) == Majuscules(APrefixe);
}

// The first character shared by every non-empty name; the default when two differ or all are empty.
std::string LettreCommune(const std::vector<std::string>& ANoms, const std::string& ADefaut) {
  // An empty lettre means that no name has been seen yet. "6A" and "6B" give "6"; "6A" and "5B"
  // give the default as soon as the second is read.
  std::string lettre;
  for (const std::string& nom : ANoms) {
    if (nom.empty()) continue;
    if (lettre.empty())
      lettre = nom.substr(0, 1);
    else if (lettre != nom.substr(0, 1))
      return ADefaut;
  }
  return lettre.empty() ? ADefaut : lettre;
}

}  // namespace

std::string DesambiguiserNom(std::string& ABase, int32_t AIndice, bool AChiffres, size_t AMax) {
  // ABase is the caller's own string, so the "_" added at index 1 stays for the tries after it:
  // "GR" gives "GR_1", then "GR_2". Calls must therefore keep the same base and raise the index
  // one by one.
  if (AIndice == 1) ABase += "_";
  // Letters count from 'A' at index 1 (64 + 1 = 65), so index 2 gives "B".
  const std::string suffixe = AChiffres ? std::to_string(AIndice) : std::string(1, static_cast<char>(64 + AIndice));
  if (suffixe.size() > AMax) throw ENommageRessource(MsgPlaceDesambiguiser);
  // The base is cut, never the suffix, so two indices cannot collapse into one name. With AMax 12,
  // "ABCDEFGHIJKL" gives "ABCDEFGHIJK1" at index 1 (the "_" falls in the cut) and "ABCDEFGHIJ10"
  // at index 10.
  return ABase.substr(0, AMax - suffixe.size()) + suffixe;
}

// Partitions come first because a part may name none and then needs the one just made for its
// class. The completion of lone parts comes last, since it counts the parts that the second loop
// created.
void TServiceCoursComplexe::CreerPartitionsEtParties(TGeneration& AGeneration) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeRawInfoGenerationSeances& info = AGeneration.Info.FVal;
  // Keyed by class, so when a request creates two partitions for one class the later one receives
  // the parts that name no partition. The list creees still holds both for the completion step.
  std::map<uint32_t, uint32_t> partitionDeClasse;
  TCardinalDynArray creees;
  for (const TypeInfoPartition& p : info.FTabPartitionsACreer) {
    const uint32_t partition = CreerPartitionNommee(p.NomTmp, p.NoClasse, p.Genre);
    partitionDeClasse[p.NoClasse] = partition;
    creees.push_back(partition);
  }
  // Sized up front so that entry k is the number of the part made from request entry k; the order
  // of the request must be kept.
  AGeneration.LstPartiesCreees.assign(info.FTabPartiesACreer.size(), 0);
  for (size_t k = 0; k < info.FTabPartiesACreer.size(); ++k) {
    const TypeInfoPartie& p = info.FTabPartiesACreer[k];
    const uint32_t partition = p.NoPartition != 0 ? p.NoPartition : partitionDeClasse[p.NoClasseMere];
    AGeneration.LstPartiesCreees[k] =
        CreerPartieNommee(p.PrefixePartie, p.NoClasseMere, p.ValeurAuto, p.GenreAuto, partition);
  }
  // A halving or girls-and-boys partition left with one part gets its second one.
  for (uint32_t partition : creees) {
    // The partition is read back from the table, so the genre and class tested here are those
    // stored, not those asked for.
    const TypePartition lue = b.FPartition->Get(partition);
    const GAP genre = lue.GenerationAutomatique;
    if (genre != GAP::GAPDedoublement && genre != GAP::GAPFillesGarcons) continue;
    size_t parties = 0;
    for (uint32_t n : b.FPartieDeClasse->NumerosArticles())
      if (b.FPartieDeClasse->Get(n).NumeroPartition == partition) ++parties;
    // A partition with no part, or with two or more, is left as it is. The part added below is not
    // put in LstPartiesCreees, which stays aligned with the request.
    if (parties != 1) continue;
    // Both genres that reach this call ignore the subject arguments of PrefixePartieGeneree, hence
    // the empty text and the 0.
    CreerPartieNommee(PrefixePartieGeneree(lue.NumeroClasse, genre, {}, 0), lue.NumeroClasse,
                      genre == GAP::GAPDedoublement ? 2 : 1, genre, partition);
  }
}

// Looks the name up among the partitions of the class, then tries to create it. "GR" taken leads
// to "GR_1", then "GR_2", until a creation succeeds.
uint32_t TServiceCoursComplexe::CreerPartitionNommee(const std::string& ANom, uint32_t AClasse,
                                                     TypeGenreGenerationAutomatiquePartie AGenre) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const IPtr<IServicePartition> service = ServiceDeListe<IServicePartition>(ListeProxies());
  std::string base = ANom;
  // The first candidate is the name in its 12-character form; base keeps the full name, as
  // DesambiguiserNom does its own cutting.
  std::string candidat = std::string(TypeChaineCourte12(ANom));
  // Every try counts toward the bound, a creation that failed as much as a name already taken.
  for (int32_t i = 0;;) {
    if (b.FPartition->NumeroArticleDeClasseEtNom(AClasse, TypeChaineCourte12(candidat)) == 0) {
      try {
        uint32_t numero = 0;
        service->Creer(candidat, AClasse, AGenre, numero);
        // This is the way out on success: a serialisable exception from Creer falls through to the
        // next name, while another kind of exception leaves the method at once.
        return numero;
      } catch (const EExceptionSerialisable&) {
      }
    }
    if (++i > 1000) throw ENommageRessource(MsgGroupesRepetes);
    candidat = DesambiguiserNom(base, i, true, 12);
  }
}

// A part's name has to be unique only within its partition, so two partitions may each hold a
// "GR1". Unlike for a partition, a creation that fails is not tried again under another name: its
// exception goes to the caller.
uint32_t TServiceCoursComplexe::CreerPartieNommee(const std::string& APrefixe, uint32_t AClasse, uint32_t AValeur,
                                                  TypeGenreGenerationAutomatiquePartie AGenre, uint32_t APartition) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TNumerotation n = Numerotation(APrefixe, true);
  while (b.FPartieDeClasse->NumeroArticleDePartitionEtNom(APartition, TypeChaineCourte16(n.Candidat)) != 0) {
    // The index counts the tries. A marked name starts at 1 and a plain one at 0, so the bound is
    // reached one try sooner for a marked name.
    if (++n.Indice > 1000) throw ENommageRessource(MsgPartiesRepetees);
    n.Candidat = DesambiguiserNom(n.Base, n.Indice, n.Chiffres, 16);
  }
  uint32_t numero = 0;
  ServiceDeListe<IServicePartieDeClasse>(ListeProxies())
      ->CreerPartieAuto(n.Candidat, AClasse, APartition, AGenre, AValeur, numero);
  return numero;
}

// Builds the text that CreerPartieNommee then makes unique, so a setting that ends in "#" or "&"
// asks for numbering. With both switches on, class "6A", code "HIST" and standard prefix "#", a
// subject part gives "6AHIST#" and is first tried as "6AHIST1". Without resource parameters, or
// for another genre, the result is empty and becomes "_#" there.
std::string TServiceCoursComplexe::PrefixePartieGeneree(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre,
                                                        const std::string& ATexteMatiere, uint32_t AMatiere) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  if (!b.FParametresRessources) return {};
  const TypeNommagePartie& nommage = b.FParametresRessources->NommagePartiesGenerees();
  TypeClasse classe{};
  // An unknown class adds nothing to the name and raises no error.
  const std::string nomClasse = b.FClasse->TryGet(AClasse, classe) ? std::string(classe.Nom) : std::string();
  switch (AGenre) {
    case GAP::GAPDedoublement:
    case GAP::GAPFillesGarcons:
      return (nommage.FPrefixerPartiesDblAvecClasse ? nomClasse : std::string()) + nommage.FSuffixePartiesDbl;
    case GAP::GAPMatiere:
      return (nommage.FPrefixerAvecClasse ? nomClasse : std::string()) +
             (nommage.FPrefixerAvecMatiere ? CodeMatiere(AMatiere) : std::string()) + nommage.FPrefixeStd;
    case GAP::GAPAutre:
      return (nommage.FPrefixerAvecClasse ? nomClasse : std::string()) +
             (nommage.FPrefixerAvecMatiere ? ATexteMatiere : std::string()) + nommage.FPrefixeStd;
    default: return {};
  }
}

// A subject without a code lends the first six characters of its label: "Histoire" gives "Histoi".
// Number 0 or an unknown subject gives an empty text, which leaves the name without a subject.
std::string TServiceCoursComplexe::CodeMatiere(uint32_t AMatiere) const {
  TypeMatiere matiere{};
  if (AMatiere == 0 || !FBaseXiZYV->FMatiere->TryGet(AMatiere, matiere)) return {};
  const std::string code = matiere.Code;
  if (!code.empty()) return code;
  return std::string(matiere.Libelle).substr(0, 6);
}

// Three cases: a lone class gives its own name, a lone part its name under its class, and a mix
// follows the naming pattern of the parameters. The result is in capitals and never empty, and may
// end with a marker that Numerotation reads.
std::string TServiceCoursComplexe::NomGroupe(const TypeEnsemblesRessources& ARessources,
                                             const std::string& ACode) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  TRequetesVisuRessource* visu = b.FRequetesVisuRessource;
  const EnsembleCardinal& classes = ARessources[G::Classe];
  const EnsembleCardinal& parties = ARessources[G::PartieDivision];
  std::string nom;
  if (classes.Count() == 1 && parties.Count() == 0) {
    nom = visu ? visu->StrNomClasse(classes.GetItem(0)) : std::string();
  } else if (classes.Count() == 0 && parties.Count() == 1) {
    const TypePartieDeClasse partie = b.FPartieDeClasse->Get(parties.GetItem(0));
    nom = visu ? visu->StrNomPartieDeClasse(parties.GetItem(0), TypeChainePartieDeClasse::Partie_Nom) : std::string();
    const std::string classe = visu ? visu->StrNomClasse(partie.NumeroClasse) : std::string();
    // Class "6A" and part "GR1" give "6A_GR1", while a part already called "6a GR1" is not
    // prefixed again.
    if (!CommencePar(nom, classe)) nom = classe + "_" + nom;
  } else {
    const std::string defaut = TexteTraduit(CleLettrePrefixeMultiNiveau).substr(0, 1);
    // True only if there is no whole class and every part was generated for a subject. One class
    // or one part of another genre drops the subject code from the name, even when the pattern
    // asks for it.
    bool matiere = classes.Count() == 0 && parties.Count() > 0;
    std::vector<uint32_t> classesDesParties;
    for (int32_t i = 0; i < parties.Count(); ++i) {
      const TypePartieDeClasse partie = b.FPartieDeClasse->Get(parties.GetItem(i));
      classesDesParties.push_back(partie.NumeroClasse);
      matiere = matiere && partie.GenerationAutomatique == GAP::GAPMatiere;
    }
    // Lists the levels or the names of the classes concerned, those of the parts included. A class
    // met through two parts appears twice, which does not change the common letter. Without visu
    // the list is empty and LettreCommune returns the default.
    const auto noms = [&](bool ANiveau) {
      std::vector<std::string> liste;
      const auto ajouter = [&](uint32_t c) {
        if (visu) liste.push_back(ANiveau ? visu->StrNiveauClasse(c) : visu->StrNomClasse(c));
      };
      for (int32_t i = 0; i < classes.Count(); ++i) ajouter(classes.GetItem(i));
      for (uint32_t c : classesDesParties) ajouter(c);
      return liste;
    };
    const TypeNommageGroupe nommage =
        b.FParametresRessources ? b.FParametresRessources->NommageGroupesGeneres() : TypeNommageGroupe{};
    for (OCoursComplexeNoms element : nommage.PatternNom) {
      switch (element) {
        case OCoursComplexeNoms::eongNiveau: nom += LettreCommune(noms(true), defaut); break;
        case OCoursComplexeNoms::eongClasse: nom += LettreCommune(noms(false), defaut); break;
        case OCoursComplexeNoms::eongCodeMatiere:
          if (matiere) nom += ACode;
          break;
        case OCoursComplexeNoms::eongSuff: nom += nommage.SuffixeNom; break;
        // Numerotation looks for this marker, as for "#", at the end of the name only; placed
        // earlier in the pattern it stays an ordinary character.
        case OCoursComplexeNoms::eongNumABC: nom += "&"; break;
        case OCoursComplexeNoms::eongNum123: nom += "#"; break;
        default: break;
      }
    }
  }
  if (nom.empty()) nom = "_";
  return Majuscules(nom);
}

// Returns the group to use, or 0 when there is none to set: no class or part in the lesson, a
// single whole class without a group of its own, or a lesson that already has one of several
// matching groups. A group is created only when no existing one matches exactly.
uint32_t TServiceCoursComplexe::ChercherGroupeFinalCours(uint32_t ANoSeance, const std::string& APrefixeRequis,
                                                         uint32_t AMatiereCaracteristique) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeEnsemblesRessources m;
  b.FRelationCoursRessource->MappingRessourcesDeCoursNumero(ANoSeance, TypeDomaine::DomainePlein(), true, true, m);
  const EnsembleCardinal& classes = m[G::Classe];
  const EnsembleCardinal& parties = m[G::PartieDivision];
  if (classes.Count() == 0 && parties.Count() == 0) return 0;

  TXiRelationGroupeComposante& composantes = *b.FRelationGroupeComposante;
  // A group that matches exactly must contain the first class or, without classes, the first part,
  // so the groups of that single component are enough to search.
  const TCardinalDynArray candidats = classes.Count() > 0
                                          ? composantes.ListeGroupesDeComposante(G::Classe, classes.GetItem(0))
                                          : composantes.ListeGroupesDeComposante(G::PartieDivision, parties.GetItem(0));
  // Takes its list by value to sort it and drop duplicates without touching the source. The
  // comparison goes position by position, so it relies on GetItem giving the numbers in ascending
  // order.
  const auto memes = [](TCardinalDynArray AListe, const EnsembleCardinal& AEnsemble) {
    std::sort(AListe.begin(), AListe.end());
    AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
    if (static_cast<int32_t>(AListe.size()) != AEnsemble.Count()) return false;
    for (int32_t i = 0; i < AEnsemble.Count(); ++i)
      if (AListe[static_cast<size_t>(i)] != AEnsemble.GetItem(i)) return false;
    return true;
  };
  TCardinalDynArray exacts;
  for (uint32_t g : candidats)
    if (memes(composantes.NumerosComposantesDuGenreDeGroupeNumero(G::Classe, g), classes) &&
        memes(composantes.NumerosComposantesDuGenreDeGroupeNumero(G::PartieDivision, g), parties))
      exacts.push_back(g);
  std::sort(exacts.begin(), exacts.end());
  exacts.erase(std::unique(exacts.begin(), exacts.end()), exacts.end());
  // A single match wins whatever its name, so APrefixeRequis serves only to choose between
  // several.
  if (exacts.size() == 1) return exacts.front();
  const EnsembleCardinal& groupes = m[G::Groupe];
  if (groupes.Count() == 1 && std::find(exacts.begin(), exacts.end(), groupes.GetItem(0)) != exacts.end()) return 0;
  if (!exacts.empty()) {
    TCardinalDynArray prefixes;
    for (uint32_t g : exacts) {
      const std::string nom =
          b.FRequetesVisuRessource ? b.FRequetesVisuRessource->StrNomGroupe(g) : std::string(b.FGroupe->Get(g).Nom);
      if (CommencePar(nom, APrefixeRequis)) prefixes.push_back(g);
    }
    // The prefix goes before the origin: once a group bears it, the others are dropped, even one
    // not made by distribution. If none bears it, all stay. An empty prefix keeps them all.
    if (!prefixes.empty()) exacts = prefixes;
    for (uint32_t g : exacts)
      if (!b.FGroupe->Get(g).CreeParRepartition) return g;
    // The list is sorted, so this is the lowest number when every remaining group was made by
    // distribution.
    return exacts.front();
  }
  if (parties.Count() == 0 && classes.Count() <= 1) return 0;

  std::string nom = APrefixeRequis;
  if (nom.empty()) {
    uint32_t matiere = AMatiereCaracteristique;
    if (matiere == 0) {
      // Without a subject given, the parent course's is used. If either course cannot be read the
      // subject stays 0 and adds no code.
      TypeCours seance{};
      TypeCours pere{};
      if (b.FCours->TryGet(ANoSeance, seance) && b.FCours->TryGet(seance.NumeroCoursPere, pere))
        matiere = pere.NumeroMatiere;
    }
    nom = NomGroupe(m, CodeMatiere(matiere));
  }
  TNumerotation n = Numerotation(nom, false);
  // Group names are checked over the whole table, unlike those of parts, which are checked within
  // one partition.
  while (b.FGroupe->NumeroParNom(TypeChaineCourte16(n.Candidat)) != 0) {
    if (++n.Indice > 1000) throw ENommageRessource(MsgGroupesRepetes);
    n.Candidat = DesambiguiserNom(n.Base, n.Indice, n.Chiffres, 16);
  }
  uint32_t groupe = 0;
  ServiceDeListe<IServiceGroupe>(ListeProxies())->CreerParRepartition(n.Candidat, groupe);
  const IPtr<IServiceRelationGroupeComposante> liens = ServiceDeListe<IServiceRelationGroupeComposante>(ListeProxies());
  // These links are what the exact match above compares, so a group left without one of them would
  // not be found for another lesson with the same pupils.
  for (G genre : {G::Classe, G::PartieDivision})
    for (int32_t i = 0; i < m[genre].Count(); ++i) {
      uint32_t lien = 0;
      liens->Creer(groupe, m[genre].GetItem(i), genre, lien);
    }
  return groupe;
}

}  // namespace nv
