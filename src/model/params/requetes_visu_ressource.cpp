// The display strings of the timetable's resources: names in their forms, headcounts, joined lists.
#include "model/params/requetes_visu_ressource.h"

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "model/params/requetes_ressource.h"

namespace nv {

namespace {

using NP = TypeNomEtPrenomProfesseur;

// A headcount of 0 is shown as a dash, so 0 gives "-" and 24 gives "24". The methods taking a
// number return an empty text for a missing record, which keeps "no record" distinct from "no
// headcount".
std::string EffectifOuTiret(uint32_t AEffectif) { return AEffectif == 0 ? "-" : std::to_string(AEffectif); }

// The first character (one UTF-8 sequence) of a text.
std::string PremierCaractere(const std::string& ATexte) {
  if (ATexte.empty()) return {};
  // Plain char may be signed, in which case bytes from 0x80 up would be negative and pass the c <
  // 0x80 test below as if they were ASCII.
  const unsigned char c = static_cast<unsigned char>(ATexte[0]);
  // The high bits of the first byte give the length of the sequence. For "Élodie" the first byte
  // is 0xC3: it is not below 0x80, and 0xC3 >> 5 is 6, so the length is 2 and both bytes of "É"
  // are taken. A byte that cannot start a sequence counts as one character of one byte.
  size_t longueur = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A text cut in the middle of a sequence may hold fewer bytes than its first byte announces; the
  // length is then limited to what is there.
  if (longueur > ATexte.size()) longueur = ATexte.size();
  return ATexte.substr(0, longueur);
}

// An empty civility, which is also what StrNomCivilite returns for an unknown number, adds neither
// text nor blank: "" and "Durand" give "Durand", "Mme" and "Durand" give "Mme Durand".
std::string AvecCivilite(const std::string& ACivilite, const std::string& ATexte) {
  return ACivilite.empty() ? ATexte : ACivilite + " " + ATexte;
}

}  // namespace

// The constructor only stores the pointers and reads no table. The tables are consulted anew at
// each query, so they must stay alive as long as this object is used.
TRequetesVisuRessource::TRequetesVisuRessource(TXiCalendrier* AXiCalendrier, TXiCivilite* AXiCivilite,
                                               TXiClasse* AXiClasse, TXiEleve* AXiEleve, TXiGroupe* AXiGroupe,
                                               TXiNiveau* AXiNiveau, TXiPartieDeClasse* AXiPartieDeClasse,
                                               TXiPartition* AXiPartition, TXiProfesseur* AXiProfesseur,
                                               TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                               TXiResponsable* AXiResponsable, TXiSalle* AXiSalle,
                                               TRequetesRessource* ARequetesRessource)
    : FXiCalendrier(AXiCalendrier),
      FXiCivilite(AXiCivilite),
      FXiClasse(AXiClasse),
      FXiEleve(AXiEleve),
      FXiGroupe(AXiGroupe),
      FXiNiveau(AXiNiveau),
      FXiPartieDeClasse(AXiPartieDeClasse),
      FXiPartition(AXiPartition),
      FXiProfesseur(AXiProfesseur),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiResponsable(AXiResponsable),
      FXiSalle(AXiSalle),
      FRequetesRessource(ARequetesRessource) {}

// What decides on the separator is whether the result is still empty, not the position in the
// list. With ", ", the texts "", "6A", "", "6B" give "6A, , 6B": the first empty text leaves no
// trace, the second one does.
void TRequetesVisuRessource::JoindreTexte(std::string& AResultat, const std::string& ATexte,
                                          const std::string& ASeparateur) {
  if (AResultat.empty())
    AResultat = ATexte;
  else
    AResultat += ASeparateur + ATexte;
}

// The switch has no default, so a compiler that checks enumerations can point out a genre added
// later without a case. A value outside the enumeration falls through to the return at the end.
std::string TRequetesVisuRessource::StrGenre(TypeGenreRessource AGenre) const {
  switch (AGenre) {
    case TypeGenreRessource::Professeur: return TexteTraduit("WinRessourceProfesseur");
    case TypeGenreRessource::Groupe: return TexteTraduit("WinRessourceGroupe");
    case TypeGenreRessource::Classe: return TexteTraduit("WinRessourceClasse");
    case TypeGenreRessource::PartieDivision: return TexteTraduit("WinRessourcePartieDivision");
    case TypeGenreRessource::Salle: return TexteTraduit("WinRessourceSalle");
  }
  return "???";
}

std::string TRequetesVisuRessource::StrNomCivilite(uint32_t ANumeroCivilite) const {
  const auto* civilite = FXiCivilite->GetArticle(ANumeroCivilite);
  return civilite ? std::string(civilite->FContenu.Nom) : std::string();
}

std::string TRequetesVisuRessource::StrNomPartition(const TypePartition& APartition,
                                                    TypeChainePartition AChainePartition) const {
  switch (AChainePartition) {
    case TypeChainePartition::Partition_Nom: return std::string(APartition.Nom);
    case TypeChainePartition::Partition_ClasseNom:
      // The class name comes from a look-up by the partition's class number. With class "6A" and
      // partition "LV2" the result is "<6A> LV2"; if the class does not exist, the brackets stay
      // and it is "<> LV2".
      return "<" + StrNomClasse(APartition.NumeroClasse) + "> " + std::string(APartition.Nom);
  }
  return {};
}
// The number is resolved here and the text is built by the overload taking the record. The other
// pairs of overloads in this class work the same way, so a change of format belongs in the record
// form.
std::string TRequetesVisuRessource::StrNomPartition(uint32_t ANumeroPartition,
                                                    TypeChainePartition AChainePartition) const {
  const auto* partition = FXiPartition->GetArticle(ANumeroPartition);
  return partition ? StrNomPartition(partition->FContenu, AChainePartition) : std::string();
}

std::string TRequetesVisuRessource::StrNomClasse(const TypeClasse& AClasse) const { return std::string(AClasse.Nom); }
std::string TRequetesVisuRessource::StrNomClasse(uint32_t ANumeroClasse) const {
  const auto* classe = FXiClasse->GetArticle(ANumeroClasse);
  return classe ? StrNomClasse(classe->FContenu) : std::string();
}

// Two look-ups are chained, class then level, and each is checked before its record is read.
std::string TRequetesVisuRessource::StrNiveauClasse(uint32_t ANumeroClasse) const {
  const auto* classe = FXiClasse->GetArticle(ANumeroClasse);
  if (!classe) return {};
  const auto* niveau = FXiNiveau->GetArticle(classe->FContenu.NumeroNiveau);
  return niveau ? std::string(niveau->FContenu.Libelle) : std::string();
}

std::string TRequetesVisuRessource::StrEffectifClasse(const TypeClasse& AClasse) const {
  return EffectifOuTiret(AClasse.Effectif);
}
std::string TRequetesVisuRessource::StrEffectifClasse(uint32_t ANumeroClasse) const {
  const auto* classe = FXiClasse->GetArticle(ANumeroClasse);
  return classe ? StrEffectifClasse(classe->FContenu) : std::string();
}

// The relation table links pupils to resources of several genres, so the search is on genre and
// pupil together. Only the first record delivered by the index is used: a pupil with several class
// memberships gets the class of that one, whichever others follow.
std::string TRequetesVisuRessource::StrNomDerniereClasseDeLEleve(uint32_t ANumeroEleve) const {
  // The braces set the other fields to zero, so the search key holds no leftover values beside the
  // two filled in below.
  TypeRelationRessourceEleve masque{};
  masque.GenreRessource = TypeGenreRessource::Classe;
  masque.NumeroEleve = ANumeroEleve;
  TypeIter<TypeRelationRessourceEleve> iter = FXiRelationRessourceEleve->FIndexParGenreEtEleve->InitSearch(masque, 2);
  // Suivant must have returned true before FArticle is read, here as in the walk of
  // StrNomsClassesParNom.
  if (!iter.Suivant()) return {};
  const TypeRelationRessourceEleve& relation = iter.FArticle->FContenu;
  // The record found is compared again with both search values, so one of another genre or another
  // pupil is never taken for the class being looked for.
  if (relation.GenreRessource != TypeGenreRessource::Classe || relation.NumeroEleve != ANumeroEleve) return {};
  return StrNomClasse(relation.NumeroRessource);
}

// The order of the numbers is kept and a repeated number gives a repeated name. A number without a
// class contributes an empty text, which still adds a separator once the result has begun.
std::string TRequetesVisuRessource::StrNomsClasses(std::span<const uint32_t> ANumeros,
                                                   const std::string& ASeparateur) const {
  std::string resultat;
  for (uint32_t numero : ANumeros) JoindreTexte(resultat, StrNomClasse(numero), ASeparateur);
  return resultat;
}

std::string TRequetesVisuRessource::StrNomsClassesParNom(const EnsembleCardinal& ANumeros,
                                                         const std::string& ASeparateur) const {
  // The classes of the set, taken in the walk of the name index: each once, in the index's order.
  std::string resultat;
  // An empty set returns at once, which spares a walk through the whole index for nothing.
  if (ANumeros.Count() == 0) return resultat;
  TypeIter<TypeClasse> iter = FXiClasse->FIndexParNom->FromStart();
  // The walk goes over all the classes of the index and tests each against the set, so the cost
  // depends on the number of classes rather than on the size of the set. A number in the set that
  // has no class is simply never met and, unlike in StrNomsClasses, leaves no separator behind.
  while (iter.Suivant())
    if (ANumeros.Contains(iter.Numero())) JoindreTexte(resultat, StrNomClasse(iter.FArticle->FContenu), ASeparateur);
  return resultat;
}

// The forms are put together from a few small functions: each builds one arrangement of name and
// first name, and the civility forms put AvecCivilite around it. An empty first name leaves the
// name alone, without a blank or a dot.
std::string TRequetesVisuRessource::StrNomEtPrenomProf(const TypeProfesseur& AProfesseur,
                                                       TypeNomEtPrenomProfesseur AForme) const {
  const std::string nom(AProfesseur.Nom), prenom(AProfesseur.Prenom);
  const auto nomPrenom = [&] { return prenom.empty() ? nom : nom + " " + prenom; };
  const auto nomInitiale = [&] {
    // "Durand" and "Anne" give "Durand A.". The initial is the whole first UTF-8 sequence, so an
    // accented letter is not cut in two before it is put in capitals. Only the start of the first
    // name counts: "Jean-Paul" gives "J.".
    return prenom.empty() ? nom : nom + " " + MajusculesLocale(PremierCaractere(prenom)) + ".";
  };
  const auto prenomNom = [&] { return prenom.empty() ? nom : prenom + " " + nom; };
  // Being a function, this makes the look-up in the civility table only for the forms that call
  // it.
  const auto civilite = [&] { return StrNomCivilite(AProfesseur.NumeroCivilite); };
  switch (AForme) {
    case NP::Prof_Nom: return nom;
    case NP::Prof_Prenom: return prenom;
    case NP::Prof_Nom_Prenom: return nomPrenom();
    case NP::Prof_Nom_IPrenom: return nomInitiale();
    case NP::Prof_Prenom_Nom: return prenomNom();
    // Both put the civility in front.
    case NP::Prof_Civ_Nom_Prenom:
    case NP::Prof_Nom_Prenom_Civ: return AvecCivilite(civilite(), nomPrenom());
    case NP::Prof_Civ_Nom_IPrenom: return AvecCivilite(civilite(), nomInitiale());
    case NP::Prof_Civ_Nom: return AvecCivilite(civilite(), nom);
    case NP::Prof_Civ_Prenom_Nom: return AvecCivilite(civilite(), prenomNom());
    case NP::Prof_INom_IPrenom: break;
  }
  return {};
}
std::string TRequetesVisuRessource::StrNomEtPrenomProf(uint32_t ANumeroProfesseur,
                                                       TypeNomEtPrenomProfesseur AForme) const {
  const auto* professeur = FXiProfesseur->GetArticle(ANumeroProfesseur);
  return professeur ? StrNomEtPrenomProf(professeur->FContenu, AForme) : std::string();
}
// This goes through the common form method, so an unknown number gives an empty text here too.
std::string TRequetesVisuRessource::StrNomProf(uint32_t ANumeroProfesseur) const {
  return StrNomEtPrenomProf(ANumeroProfesseur, NP::Prof_Nom);
}
std::string TRequetesVisuRessource::StrPrenomProf(uint32_t ANumeroProfesseur) const {
  return StrNomEtPrenomProf(ANumeroProfesseur, NP::Prof_Prenom);
}
// One form applies to the whole list. As in StrNomsClasses, order and duplicates are kept, and an
// unknown teacher after the first name leaves an empty place between separators.
std::string TRequetesVisuRessource::StrNomsEtPrenomsProfs(std::span<const uint32_t> ANumeros,
                                                          const std::string& ASeparateur,
                                                          TypeNomEtPrenomProfesseur AForme) const {
  std::string resultat;
  for (uint32_t numero : ANumeros) JoindreTexte(resultat, StrNomEtPrenomProf(numero, AForme), ASeparateur);
  return resultat;
}
// The field is returned as it stands: when it is empty the result is empty, with no fallback to
// the current name.
std::string TRequetesVisuRessource::StrNomJeuneFilleProfesseur(uint32_t ANumeroProfesseur) const {
  const auto* professeur = FXiProfesseur->GetArticle(ANumeroProfesseur);
  return professeur ? std::string(professeur->FContenu.NomJeuneFille) : std::string();
}

std::string TRequetesVisuRessource::StrNomGroupe(const TypeGroupe& AGroupe) const { return std::string(AGroupe.Nom); }
std::string TRequetesVisuRessource::StrNomGroupe(uint32_t ANumeroGroupe) const {
  const auto* groupe = FXiGroupe->GetArticle(ANumeroGroupe);
  return groupe ? StrNomGroupe(groupe->FContenu) : std::string();
}
std::string TRequetesVisuRessource::StrNomSalle(const TypeSalle& ASalle) const { return std::string(ASalle.Nom); }
std::string TRequetesVisuRessource::StrNomSalle(uint32_t ANumeroSalle) const {
  const auto* salle = FXiSalle->GetArticle(ANumeroSalle);
  return salle ? StrNomSalle(salle->FContenu) : std::string();
}
std::string TRequetesVisuRessource::StrNomPrenomEleve(const TypeEleve& AEleve) const {
  return std::string(AEleve.Nom) + " " + std::string(AEleve.Prenom);
}
// A missing pupil gives an empty text, while a record whose two parts are empty gives a single
// blank, so testing for an empty result detects only the former.
std::string TRequetesVisuRessource::StrNomPrenomEleve(uint32_t ANumeroEleve) const {
  const auto* eleve = FXiEleve->GetArticle(ANumeroEleve);
  return eleve ? StrNomPrenomEleve(eleve->FContenu) : std::string();
}

// The prefixes go from the widest to the narrowest. With class "6A", partition "LV2" and part
// "ESP", the four forms give "ESP", "<LV2> ESP", "<6A> ESP" and "<6A> <LV2> ESP". Class and
// partition are each looked up from the part's own numbers; one that is not found leaves empty
// brackets.
std::string TRequetesVisuRessource::StrNomPartieDeClasse(const TypePartieDeClasse& APartie,
                                                         TypeChainePartieDeClasse AForme) const {
  using C = TypeChainePartieDeClasse;
  const std::string nom(APartie.Nom);
  switch (AForme) {
    case C::Partie_Nom: return nom;
    case C::Partie_PartitionNom:
      // The partition is asked for by its name alone. Its form with the class would bring brackets
      // of its own and give "<<6A> LV2> ESP".
      return "<" + StrNomPartition(APartie.NumeroPartition, TypeChainePartition::Partition_Nom) + "> " + nom;
    case C::Partie_ClasseNom: return "<" + StrNomClasse(APartie.NumeroClasse) + "> " + nom;
    case C::Partie_ClassePartitionNom:
      return "<" + StrNomClasse(APartie.NumeroClasse) + "> <" +
             StrNomPartition(APartie.NumeroPartition, TypeChainePartition::Partition_Nom) + "> " + nom;
  }
  return {};
}
std::string TRequetesVisuRessource::StrNomPartieDeClasse(uint32_t ANumeroPartie,
                                                         TypeChainePartieDeClasse AForme) const {
  const auto* partie = FXiPartieDeClasse->GetArticle(ANumeroPartie);
  return partie ? StrNomPartieDeClasse(partie->FContenu, AForme) : std::string();
}
std::string TRequetesVisuRessource::StrEffectifPartieDeClasse(const TypePartieDeClasse& APartie) const {
  return EffectifOuTiret(APartie.Effectif);
}
// Three results are possible: empty for an unknown part, "-" for a headcount of 0, and the number
// otherwise.
std::string TRequetesVisuRessource::StrEffectifPartieDeClasse(uint32_t ANumeroPartie) const {
  const auto* partie = FXiPartieDeClasse->GetArticle(ANumeroPartie);
  return partie ? StrEffectifPartieDeClasse(partie->FContenu) : std::string();
}

// Only the civility is optional here. The blank between name and first names is always written,
// unlike in the teacher forms, where it depends on the first name.
std::string TRequetesVisuRessource::StrCiviliteNomPrenomResponsable(const TypeResponsable& AResponsable) const {
  return AvecCivilite(StrNomCivilite(AResponsable.NumeroCivilite),
                      std::string(AResponsable.Nom) + " " + std::string(AResponsable.Prenoms));
}
std::string TRequetesVisuRessource::StrCiviliteNomPrenomResponsable(uint32_t ANumeroResponsable) const {
  const auto* responsable = FXiResponsable->GetArticle(ANumeroResponsable);
  return responsable ? StrCiviliteNomPrenomResponsable(responsable->FContenu) : std::string();
}

// This sends the request to the method of the genre. The teacher form matters only for teachers
// and the class part form only for class parts; for the other genres both are ignored.
std::string TRequetesVisuRessource::StrNomRessourceDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                           TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                                           TypeChainePartieDeClasse AChainePartieDeClasse) const {
  switch (AGenre) {
    case TypeGenreRessource::Professeur: return StrNomEtPrenomProf(ANumero, ANomEtPrenomProfesseur);
    case TypeGenreRessource::Groupe: return StrNomGroupe(ANumero);
    case TypeGenreRessource::Classe: return StrNomClasse(ANumero);
    case TypeGenreRessource::PartieDivision: return StrNomPartieDeClasse(ANumero, AChainePartieDeClasse);
    case TypeGenreRessource::Salle: return StrNomSalle(ANumero);
  }
  return {};
}
std::string TRequetesVisuRessource::StrNomRessourceDuGenre(TypeGenreRessourceEx AGenre, uint32_t ANumero,
                                                           TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                                           TypeChainePartieDeClasse AChainePartieDeClasse) const {
  switch (AGenre) {
    // Pupils and guardians are answered here directly, because the simpler genre enumeration used
    // by the overload above has no case for them. Neither of the two form parameters affects them.
    case TypeGenreRessourceEx::greEleve: return StrNomPrenomEleve(ANumero);
    case TypeGenreRessourceEx::greResponsable: return StrCiviliteNomPrenomResponsable(ANumero);
    // These five genres are listed one by one instead of using a default, so the conversion below
    // receives only genres that have a counterpart. A value outside the enumeration skips it and
    // gives an empty text.
    case TypeGenreRessourceEx::greProfesseur:
    case TypeGenreRessourceEx::greGroupe:
    case TypeGenreRessourceEx::greClasse:
    case TypeGenreRessourceEx::grePartieDivision:
    case TypeGenreRessourceEx::greSalle:
      // The converted genre has the other enumeration type, which selects the overload above; the
      // call is therefore not recursive.
      return StrNomRessourceDuGenre(GenreRessourceDeGenreRessourceEx(AGenre), ANumero, ANomEtPrenomProfesseur,
                                    AChainePartieDeClasse);
  }
  return {};
}

}  // namespace nv
