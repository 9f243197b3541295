// Storage of the teachers' rights profiles: the packed rights records, the conversions of the older
// layouts, the functional rights of the predefined origins and the initial-articles manager.
#include "storage/shared/net_table_drv_autorisation_professeur.h"

#include <algorithm>
#include <type_traits>

#include "core/chaines.h"
#include "core/octets.h"
#include "model/params/droits_fonctionnels.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

namespace {

using O = TypeOrigineCreationAutorisationProfesseur;

// The texts of the two predefined profiles.
constexpr const char* LibelleProfil1 = "Profil 1";
// Both texts serve twice: they name the profiles created here, and they are compared with stored
// labels to recognise a predefined profile. Changing one stops older profiles of that name from
// being recognised.
constexpr const char* LibelleProfil2 = "Profil 2";

// The fields of a teacher-mode record in their stored order, each handed to AVisiteur (a Boolean, a
// Cardinal or an Integer); the record's declaration follows that order.
template <class M, class V>
void VisiterModeEnseignant(M& AMode, V& AVisiteur) {
  // Reading and writing both pass through this one function, so they cannot disagree on the order.
  // Moving, adding or removing a field shifts each byte after it and makes stored records
  // unreadable. The first group fills bytes 0 to 15.
  auto& m = AMode;
  for (auto* b : {&m.SaisieNotes, &m.CreationSousService, &m.AccesServiceAutreProfs, &m.MasquerAppreciation,
                  &m.AccesOrientation, &m.AccesDossierEleve, &m.AccesStage, &m.AccesFicheInfirmerie,
                  &m.AccesDossierVieScolaire, &m.AccesPhotoEleve, &m.AccesHistorique, &m.AccesToutBulletin,
                  &m.AccesAgenda, &m.AccesMenu, &m.AccesAssistantSaisie, &m.AccesCorrecteurOrthographique})
    AVisiteur(*b);
  // A braced loop takes pointers of a single type, so the numbers are visited one by one at their
  // stored place. With 4-byte numbers, NbSemainesAvant lies at bytes 18 to 21, NbSemainesApres at
  // 22 to 25 and SaisieNbJoursAvant at 27 to 30, none of them aligned.
  auto& a = m.AutAbsence;
  AVisiteur(a.AccederToutesAbsences);
  AVisiteur(a.AccederAbsencesSemaineEnCours);
  AVisiteur(a.NbSemainesAvant);
  AVisiteur(a.NbSemainesApres);
  AVisiteur(a.AutoriserSaisie);
  AVisiteur(a.SaisieNbJoursAvant);
  for (auto* b : {&a.AccederStatistiqueParClasse, &a.SaisirAbsenceHorsDeSesCours, &a.SaisieAbsenceOuverte,
                  &a.SaisieSimplifiee, &a.SaisieExclusion, &a.SaisieAutrePunition, &a.SaisieAbsenceDemiPension})
    AVisiteur(*b);
  auto& p = m.AutPunition;
  for (auto* b : {&p.AccesPunitions, &p.SaisiePunitions, &p.CreerMotif, &p.AccesStatsPunitions}) AVisiteur(*b);
  auto& s = m.AutSanction;
  for (auto* b : {&s.AccesSanctions, &s.SaisieSanctions, &s.AccesStatsSanctions}) AVisiteur(*b);
  auto& c = m.AutCahierDeTexte;
  for (auto* b : {&c.SaisieCahierDeTexte, &c.ToutConsulter, &c.JoindreDocument}) AVisiteur(*b);
  AVisiteur(c.TailleMaxDocJoint);
  auto& pp = m.AutProfPrincipal;
  for (auto* b : {&pp.SaisieAppGenerale, &pp.ModifAppAutresProfs, &pp.ModifPhotoEleve, &pp.ImpressionBulletin,
                  &pp.SaisieOrientation, &pp.ModifierMaquetteReleve, &pp.AccesModeConseilDeClasse})
    AVisiteur(*b);
  AVisiteur(m.ImportVestrel);
  AVisiteur(m.DeciderReceptionMailParents);
  auto& n = m.AutNet;
  for (auto* b : {&n.AccesLoginEleve, &n.AccesActualites, &n.SaisirActualites, &n.SaisirFournituresScolaires})
    AVisiteur(*b);
  for (auto* b : {&m.AccesNotesEtDevoirs, &m.ModifierFicheService, &m.ModifCoefGeneral, &m.AccesTrombinoProf,
                  &m.AccesEmploiDuTemps, &m.AccesFicheResponsables})
    AVisiteur(*b);
  // With 4-byte numbers these eleven rights fill bytes 71 to 81, the internships 82 to 93, and the
  // last two Booleans bring the record to 96 bytes.
  auto& k = m.AutCompetence;
  for (auto* b :
       {&k.SaisirCompetences, &k.SaisirPilier1, &k.SaisirNiveauA2, &k.SaisirPilier3, &k.SaisirPilier4, &k.SaisirPilier5,
        &k.SaisirPilier6, &k.SaisirPilier7, &k.SaisirPilierPerso, &k.SaisirGrille, &k.SaisirSousItems})
    AVisiteur(*b);
  auto& t = m.AutStage;
  for (auto* b : {&t.ConsulterStage, &t.SaisieStage, &t.AccesOffreDeStage, &t.SaisieOffreDeStage, &t.AccesSession,
                  &t.SaisieSession, &t.AccesEntreprise, &t.SaisieEntreprise, &t.AccesMaitreDeStage,
                  &t.SaisieMaitreDeStage, &t.SaisieSuivi, &t.PublipostageConvention})
    AVisiteur(*b);
  AVisiteur(m.AccesExportICAL);
  AVisiteur(m.ModifierFicheProf);
}

// Cursor over a packed record: each call reads one value and moves P past it. It knows no end, so
// the array given must hold the whole record.
struct TLecteurOctets {
  const uint8_t* P;
  void operator()(bool& AValeur) { AValeur = *P++ != 0; }
  // Takes the numbers only: for a bool, the overload above is preferred, which keeps a Boolean on
  // a single byte. Reading byte by byte in little-endian order also allows unaligned positions.
  template <class N>
  void operator()(N& AValeur) {
    AValeur = LirePetitBoutiste<N>(P);
    P += sizeof(N);
  }
};

// Mirror of TLecteurOctets, with the same sizes and the same overload choice. Booleans come out as
// 0 or 1, so a stored byte 7, read as true, is written back as 1.
struct TEcrivainOctets {
  uint8_t* P;
  void operator()(const bool& AValeur) { *P++ = AValeur ? 1 : 0; }
  template <class N>
  void operator()(const N& AValeur) {
    EcrirePetitBoutiste(P, AValeur);
    P += sizeof(N);
  }
};

// The rights that the marks layouts give no value, as the conversions of their forms leave them.
void SansValeurDesAnciennesFormes(TypeAutorisationModeEnseignant& AMode) {
  // AutorisationModeEnseignantAncienne calls this after the form's conversion, so these seven
  // rights end up closed whatever that conversion or the initial competence rights put there.
  AMode.AutAbsence.SaisieSimplifiee = false;
  AMode.AutAbsence.SaisieExclusion = false;
  AMode.AutAbsence.SaisieAutrePunition = false;
  AMode.AutAbsence.SaisieAbsenceDemiPension = false;
  AMode.AutCompetence.SaisirPilierPerso = false;
  AMode.AutCompetence.SaisirGrille = false;
  AMode.AutCompetence.SaisirSousItems = false;
}

// The competence rights of the layouts from 10.0.0 to 11.0.0: none but the A2 level, which also opens
// the entry of competences.
TypeAutorisationCompetence CompetencesDuNiveauA2(bool ASaisirNiveauA2) {
  // The fields not assigned below keep the value of InitAutorisationCompetence, so a change of
  // those initial rights also changes what older bases are read as.
  TypeAutorisationCompetence competences = TXiAutorisationProfesseur::InitAutorisationCompetence();
  competences.SaisirCompetences = ASaisirNiveauA2;
  competences.SaisirNiveauA2 = ASaisirNiveauA2;
  return competences;
}

}  // namespace

// --- older forms ---

TypeAutorisationProfPrincipal TypeNetAutorisationProfPrincipal9_0::VersCourant() const {
  // Values are matched to fields by position, so this list must follow the field order of
  // TypeAutorisationProfPrincipal. The closing false is for a right the form does not store.
  return {SaisieAppGenerale,
          ModifAppAutresProfs,
          ModifPhotoEleve,
          ImpressionBulletin,
          SaisieOrientation,
          ModifierMaquetteReleve,
          false};
}

TypeAutorisationCahierDeTexte TypeNetAutorisationCahierDeTexte9_0::VersCourant() const {
  // Positional as well: the form stores the first two rights only, and its profiles receive the
  // third one open with the default size limit for joined documents.
  return {SaisieCahierDeTexte, ToutConsulter, true, TXiAutorisationProfesseur::TailleMaxDocJointParDefaut};
}

TypeAutorisationNet TypeNetAutorisationNet9_0::VersCourant() const {
  // The leading false is for the right the form lacks; the three stored ones follow in field
  // order.
  return {false, AccesActualites, SaisirActualites, SaisirFournituresScolaires};
}

TypeAutorisationVestrel TypeNetAutorisationVestrel9_0::VersCourant() const {
  TypeAutorisationVestrel resultat;
  resultat.SaisieNotes = SaisieNotes;
  resultat.CreationSousService = CreationSousService;
  resultat.AccesOrientation = AccesOrientation;
  resultat.AccesHistorique = AccesHistorique;
  resultat.AccesAssistantSaisie = AccesAssistantSaisie;
  resultat.AccesCorrecteurOrthographique = AccesCorrecteurOrthographique;
  resultat.AutProfPrincipal = AutProfPrincipal.VersCourant();
  return resultat;
}

// Every field but the internships, ModifierFicheProf and AccesFicheResponsables (which depends on the
// mode): those the form lacks take the values of the rules of its layout.
TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignant9_0::VersCourant() const {
  TypeAutorisationModeEnseignant r;
  r.SaisieNotes = SaisieNotes;
  r.CreationSousService = CreationSousService;
  r.AccesServiceAutreProfs = AccesServiceAutreProfs;
  r.MasquerAppreciation = MasquerAppreciation;
  r.AccesOrientation = AccesOrientation;
  r.AccesDossierEleve = AccesDossierEleve;
  r.AccesPhotoEleve = AccesPhotoEleve;
  r.AccesHistorique = AccesHistorique;
  r.AccesToutBulletin = AccesToutBulletin;
  r.AccesAgenda = AccesAgenda;
  r.AccesMenu = AccesMenu;
  r.AccesAssistantSaisie = AccesAssistantSaisie;
  r.AccesCorrecteurOrthographique = AccesCorrecteurOrthographique;
  r.AutAbsence = AutAbsence.VersCourant();
  r.AutPunition = AutPunition.VersCourant();
  r.AutSanction = AutSanction.VersCourant();
  r.AutCahierDeTexte = AutCahierDeTexte.VersCourant();
  r.AutProfPrincipal = AutProfPrincipal.VersCourant();
  r.ImportVestrel = ImportVestrel;
  r.DeciderReceptionMailParents = DeciderReceptionMailParents;
  r.AutNet = AutNet.VersCourant();
  r.AccesNotesEtDevoirs = true;
  r.ModifierFicheService = true;
  // Not the final value: the caller then closes SaisirPilierPerso, SaisirGrille and
  // SaisirSousItems through SansValeurDesAnciennesFormes.
  r.AutCompetence = TXiAutorisationProfesseur::InitAutorisationCompetence();
  return r;
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignant10_0_1::VersCourant() const {
  TypeAutorisationModeEnseignant r;
// Applied to each entry of the form's list of Booleans, this copies the field to the one of the
// same name and ignores the other three arguments. An entry added to the list is thus copied
// without a change here, provided the current type has a field of that name.
#define NV_FORME_COPIER_ENTREE(K, Off, Enc, champ) r.champ = champ;
  NV_FORME_BOOLEENS_MODE_ENSEIGNANT(NV_FORME_COPIER_ENTREE)
#undef NV_FORME_COPIER_ENTREE
  r.AutAbsence = AutAbsence.VersCourant();
  r.AutPunition = AutPunition.VersCourant();
  r.AutSanction = AutSanction.VersCourant();
  r.AutCahierDeTexte = AutCahierDeTexte.VersCourant();
  r.AutProfPrincipal = AutProfPrincipal.VersCourant();
  r.ImportVestrel = ImportVestrel;
  r.DeciderReceptionMailParents = DeciderReceptionMailParents;
  r.AutNet = AutNet.VersCourant();
  r.AccesNotesEtDevoirs = AccesNotesEtDevoirs;
  r.ModifierFicheService = ModifierFicheService;
  r.ModifCoefGeneral = ModifCoefGeneral;
  r.AccesTrombinoProf = AccesTrombinoProf;
  r.AccesEmploiDuTemps = AccesEmploiDuTemps;
  r.AccesFicheResponsables = AccesFicheResponsables;
  // This form stores one competence right, which is spread over two current ones. AutStage and
  // ModifierFicheProf are not set here; AutorisationModeEnseignantAncienne fills them.
  r.AutCompetence = CompetencesDuNiveauA2(SaisirNiveauA2);
  return r;
}

// --- rules ---

TypeOrigineCreationAutorisationProfesseur OrigineCreationSelonLibelle(const std::string& ALibelle) {
  // The whole label is compared, case apart: "PROFIL 1" gives the first origin, while "Profil 10"
  // or a renamed profile falls through to OCAPr_Utilisateur.
  static constexpr struct {
    const char* Libelle;
    O Origine;
  } mots[] = {{LibelleProfil1, O::OCAPr_Pre_Profil1}, {LibelleProfil2, O::OCAPr_Pre_Profil2}};
  for (const auto& m : mots)
    if (ComparerChainesSelonLocale(ALibelle, m.Libelle, TypeComparaisonLocale::IgnorerCasse) == 0) return m.Origine;
  return O::OCAPr_Utilisateur;
}

// The origin is left unnamed because it has no effect: each profile receives the same rights,
// those of GA_Modif. The previous content of ADroits is replaced.
void DroitsFonctionnelsParDefaut(TypeOrigineCreationAutorisationProfesseur, TypeOctetsDroitsZyv& ADroits) {
  TypeDroitsFonctionnelsZYV droits;
  DroitsParDefautDuGenreAutorisation(droits, TypeGenreAutorisation::GA_Modif);
  TypeOctetsDroits octets{};
  DroitsVersOctets(droits, TypeGenreAutorisation::GA_Modif, octets);
  ADroits.assign(octets.begin(), octets.end());
}

void ConvertirDroitsFonctionnelsAvant16_0_2_4(TypeOctetsDroitsZyv& ADroits) {
  // Arrays of another size, an empty one included, are left as they are. The test also protects
  // the copy below, which writes as many bytes as ADroits holds into an array of fixed size.
  if (ADroits.size() != TailleDroitsFonctionnels) return;
  TypeOctetsDroits octets{};
  std::copy(ADroits.begin(), ADroits.end(), octets.begin());
  ConvertirDroitsAvant1602(octets);
  ADroits.assign(octets.begin(), octets.end());
}

TypeAutorisationVestrel AutorisationVestrelDeOctets(const TypeOctetsAutorisationVestrel& AOctets) {
  // The current record and the marks layouts both come through this reader (hooks AutVestrel and
  // AutVestrelTBX), so a change to this form touches both.
  return TypeNetAutorisationVestrelTBXAvant12::LireOctets(AOctets.data()).VersCourant();
}

TypeOctetsAutorisationVestrel OctetsDeAutorisationVestrel(const TypeAutorisationVestrel& AVestrel) {
  const TypeAutorisationVestrel& v = AVestrel;
  const TypeAutorisationProfPrincipal& p = AVestrel.AutProfPrincipal;
  // The position in this list is the byte's place in the record and must match what
  // AutorisationVestrelDeOctets reads: SaisirB2i is byte 7, and the head-teacher rights start at
  // byte 8 and end at byte 14.
  const bool droits[] = {
      v.SaisieNotes,          v.CreationSousService,           v.AccesOrientation,        v.AccesHistorique,
      v.AccesAssistantSaisie, v.AccesCorrecteurOrthographique, v.SaisirNiveauA2,          v.SaisirB2i,
      p.SaisieAppGenerale,    p.ModifAppAutresProfs,           p.ModifPhotoEleve,         p.ImpressionBulletin,
      p.SaisieOrientation,    p.ModifierMaquetteReleve,        p.AccesModeConseilDeClasse};
  TypeOctetsAutorisationVestrel octets{};
  // The bound is the size of the record, not of the list, so the list must have at least as many
  // entries as TypeOctetsAutorisationVestrel has bytes.
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = droits[i] ? 1 : 0;
  return octets;
}

TypeAutorisationModeEnseignant AutorisationModeEnseignantDeOctets(const TypeOctetsAutorisationModeEnseignant& AOctets) {
  TypeAutorisationModeEnseignant mode;
  // The cursor starts at the first byte and the visitor overwrites each field it names; a field
  // missing from the visitor would keep its starting value and never be read.
  TLecteurOctets lecteur{AOctets.data()};
  VisiterModeEnseignant(mode, lecteur);
  return mode;
}

TypeOctetsAutorisationModeEnseignant OctetsDeAutorisationModeEnseignant(const TypeAutorisationModeEnseignant& AMode) {
  TypeOctetsAutorisationModeEnseignant octets{};
  TEcrivainOctets ecrivain{octets.data()};
  // Here the visitor receives a const record, so the same field list yields const pointers and
  // serves for writing.
  VisiterModeEnseignant(AMode, ecrivain);
  return octets;
}

// Decodes an older record in stages: the form reads its bytes, VersCourant maps them to current
// fields, the case settles what depends on the mode or the layout, and the last lines apply what
// the forms share. ADefaut is no general fallback: it gives ModifierFicheProf, and for the oldest
// form AutStage.
TypeAutorisationModeEnseignant AutorisationModeEnseignantAncienne(TypeFormeModeEnseignant AForme,
                                                                  std::span<const uint8_t> AOctets, bool AInternet,
                                                                  const TypeAutorisationModeEnseignant& ADefaut) {
  TypeAutorisationModeEnseignant r;
  switch (AForme) {
    case TypeFormeModeEnseignant::Avant10_0_0: {
      const auto forme = TypeNetAutorisationModeEnseignant9_0::Lire(AOctets);
      r = forme.VersCourant();
      // The form has no such right. In teacher mode it follows access to the pupil's file, so
      // AccesDossierEleve true opens it; in Internet mode it stays closed.
      r.AccesFicheResponsables = AInternet ? false : forme.AccesDossierEleve;
      r.AutStage = ADefaut.AutStage;
      break;
    }
    case TypeFormeModeEnseignant::Avant10_0_1: {
      const auto forme = TypeNetAutorisationModeEnseignant10_0_1::Lire(AOctets);
      r = forme.VersCourant();
      // Unlike the older form, this one stores the right: Internet mode keeps the stored value,
      // teacher mode replaces it with AccesDossierEleve.
      if (!AInternet) r.AccesFicheResponsables = forme.AccesDossierEleve;
      // The internship rights return to the starting values of their type here, whereas the case
      // above takes them from ADefaut.
      r.AutStage = TypeAutorisationStage{};
      break;
    }
    case TypeFormeModeEnseignant::Avant11_0_0: {
      const auto forme = TypeNetAutorisationModeEnseignantTBXAvant11::Lire(AOctets);
      r = forme.VersCourant();
      // Replaces whatever competence rights VersCourant gave by those that follow from the A2
      // level, so it must come after the conversion.
      r.AutCompetence = CompetencesDuNiveauA2(forme.SaisirNiveauA2);
      r.AccesExportICAL = false;
      break;
    }
    case TypeFormeModeEnseignant::Avant12_0_0: {
      r = TypeNetAutorisationModeEnseignantTBXAvant12::Lire(AOctets).VersCourant();
      break;
    }
  }
  // After the switch, so that each form goes through it, even one whose conversion has set some of
  // these rights.
  SansValeurDesAnciennesFormes(r);
  r.ModifierFicheProf = ADefaut.ModifierFicheProf;
  return r;
}

// --- the byte arrays of the current layout ---

namespace stockage {

// The field's 4 bytes hold a reference into the string reserve, not the data. The content is
// copied out, so the result does not depend on the reserve afterwards.
TEncOctetsDynamiques::Valeur TEncOctetsDynamiques::Lire(const uint8_t* AOctets, TContexteCodec& AContexte) {
  const std::string& octets = AContexte.Reserve.Texte(LireValeur<uint32_t>(AOctets));
  return Valeur(octets.begin(), octets.end());
}

void TEncOctetsDynamiques::Ecrire(uint8_t* AOctets, const Valeur& AValeur, TContexteCodec& AContexte) {
  // Built from iterators rather than from a C string, so a zero byte among the rights does not cut
  // the content short.
  EcrireValeur<uint32_t>(AOctets, AContexte.Reserve.Ajouter(std::string(AValeur.begin(), AValeur.end())));
}

int32_t TEncOctetsDynamiques::LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet& AReserve) {
  Valeur octets;
  // A failed read returns before the reserve is touched: no entry is added and the field's 4 bytes
  // stay as they were.
  const int32_t lu = AFlux.F->PrmRead(&octets, InfoType<Valeur>());
  if (lu < 0) return -1;
  EcrireValeur<uint32_t>(AOctets, AReserve.Ajouter(std::string(octets.begin(), octets.end())));
  return lu;
}

int32_t TEncOctetsDynamiques::EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet& AReserve) {
  const std::string& texte = AReserve.Texte(LireValeur<uint32_t>(AOctets));
  // The stream writes from the type information of a byte array, so the reserve's string is first
  // copied into a Valeur; LireFlux makes the opposite copy.
  const Valeur octets(texte.begin(), texte.end());
  return AFlux.F->PrmWrite(&octets, InfoType<Valeur>());
}

void TEncOctetsDynamiques::Finaliser(uint8_t* AOctets, TReserveChainesNet& AReserve) {
  AReserve.Liberer(LireValeur<uint32_t>(AOctets));
  // Zeroed after the release, so the record no longer refers to an entry that the reserve may give
  // to another string.
  EcrireValeur<uint32_t>(AOctets, 0);
}

}  // namespace stockage

// --- hooks ---

using R = TReglesNetAutorisationProfesseur;

// The hooks of the current layout come in pairs under one name, told apart by which argument is
// const: bytes to article here, article to bytes in the next one.
void R::AutVestrel(stockage::TContexteCodec&, const Vestrel& AOctets, TypeAutorisationProfesseur& AArticle) {
  AArticle.AutVestrel = AutorisationVestrelDeOctets(AOctets);
}
void R::AutVestrel(stockage::TContexteCodec&, const TypeAutorisationProfesseur& AArticle, Vestrel& AOctets) {
  AOctets = OctetsDeAutorisationVestrel(AArticle.AutVestrel);
}
void R::AutModeEnseignant(stockage::TContexteCodec&, const Mode& AOctets, TypeAutorisationProfesseur& AArticle) {
  AArticle.AutModeEnseignant = AutorisationModeEnseignantDeOctets(AOctets);
}
void R::AutModeEnseignant(stockage::TContexteCodec&, const TypeAutorisationProfesseur& AArticle, Mode& AOctets) {
  AOctets = OctetsDeAutorisationModeEnseignant(AArticle.AutModeEnseignant);
}
void R::AutInternet(stockage::TContexteCodec&, const Mode& AOctets, TypeAutorisationProfesseur& AArticle) {
  AArticle.AutInternet = AutorisationModeEnseignantDeOctets(AOctets);
}
void R::AutInternet(stockage::TContexteCodec&, const TypeAutorisationProfesseur& AArticle, Mode& AOctets) {
  AOctets = OctetsDeAutorisationModeEnseignant(AArticle.AutInternet);
}

void R::AutZyvAvant16024(stockage::TContexteCodec&, const TypeOctetsDroitsZyv& ADroits,
                         TypeAutorisationProfesseur& AArticle) {
  // The bytes are first copied into the article and converted there, because the stored array is
  // const.
  AArticle.AutZyv = ADroits;
  ConvertirDroitsFonctionnelsAvant16_0_2_4(AArticle.AutZyv);
}

void R::AutZyvAvant1602(stockage::TContexteCodec& AContexte, const TypeOctetsDroitsZyv& ADroits,
                        TypeAutorisationProfesseur& AArticle) {
  // Same conversion of the rights as for the later layout, then the two disconnection settings,
  // which receive a fixed value instead of one from the record.
  AutZyvAvant16024(AContexte, ADroits, AArticle);
  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = TXiAutorisationProfesseur::DelaiDeconnexionParDefaut;
}

void R::LibelleTBX(stockage::TContexteCodec&, const std::string& ALibelle, TypeAutorisationProfesseur& AArticle) {
  AArticle.Libelle = ALibelle;
  // The origin is deduced from the label, as the hook receives nothing else. A user's own profile
  // that is simply called "profil 2" is therefore read as the second predefined one.
  AArticle.OrigineCreation = OrigineCreationSelonLibelle(ALibelle);
  AArticle.AutZyv.clear();
  DroitsFonctionnelsParDefaut(AArticle.OrigineCreation, AArticle.AutZyv);
}

void R::AutVestrel9_0(stockage::TContexteCodec&, const std::array<uint8_t, 13>& AOctets,
                      TypeAutorisationProfesseur& AArticle) {
  // This shorter form of 13 bytes has its own reader; the 15-byte one would run past its end.
  AArticle.AutVestrel = TypeNetAutorisationVestrel9_0::LireOctets(AOctets.data()).VersCourant();
}

void R::AutVestrelTBX(stockage::TContexteCodec&, const Vestrel& AOctets, TypeAutorisationProfesseur& AArticle) {
  AArticle.AutVestrel = AutorisationVestrelDeOctets(AOctets);
}

// Makes the two hooks of one older layout, K being the length of its record in bytes. The
// article's present mode is passed as ADefaut and overwritten only once the result, built apart,
// is returned; the Boolean tells Internet mode from teacher mode.
#define NV_REGLES_MODES_TBX(Forme, K)                                                                               \
  void R::AutModeEnseignant##Forme(stockage::TContexteCodec&, const std::array<uint8_t, K>& AOctets,                \
                                   TypeAutorisationProfesseur& AArticle) {                                          \
    AArticle.AutModeEnseignant = AutorisationModeEnseignantAncienne(TypeFormeModeEnseignant::Forme, AOctets, false, \
                                                                    AArticle.AutModeEnseignant);                    \
  }                                                                                                                 \
  void R::AutInternet##Forme(stockage::TContexteCodec&, const std::array<uint8_t, K>& AOctets,                      \
                             TypeAutorisationProfesseur& AArticle) {                                                \
    AArticle.AutInternet =                                                                                          \
        AutorisationModeEnseignantAncienne(TypeFormeModeEnseignant::Forme, AOctets, true, AArticle.AutInternet);    \
  }
// Each length must agree with the record that the form of the same name reads: a teacher mode
// takes 56 bytes before 10.0.0 and 72 before 10.0.1.
NV_REGLES_MODES_TBX(Avant10_0_0, 56)
NV_REGLES_MODES_TBX(Avant10_0_1, 72)
NV_REGLES_MODES_TBX(Avant11_0_0, 80)
NV_REGLES_MODES_TBX(Avant12_0_0, 86)
#undef NV_REGLES_MODES_TBX

// --- predefined profiles ---

TypeAutorisationProfesseur TGestionnaireArticlesInitiauxAutorisationProfesseur::ProfilPredefini(
    TypeOrigineCreationAutorisationProfesseur AOrigine) {
  TypeAutorisationProfesseur p;
  // Fills the fields not set below with the table's usual initial values. It dereferences the
  // table, so the caller must have checked that there is one.
  FBaseXiDrv->FAutorisationProfesseur->InitialiserArticle(p);
  const bool profil2 = AOrigine == O::OCAPr_Pre_Profil2;
  p.OrigineCreation = AOrigine;
  p.Libelle = profil2 ? LibelleProfil2 : LibelleProfil1;
  // The three groups of rights are emptied of what InitialiserArticle put there, so that a
  // predefined profile holds just the rights listed from here on, over the starting values of
  // their types.
  p.AutVestrel = {};
  p.AutModeEnseignant = {};
  p.AutInternet = {};

  TypeAutorisationVestrel& v = p.AutVestrel;
  v.SaisieNotes = v.CreationSousService = v.AccesAssistantSaisie = v.AccesCorrecteurOrthographique = true;
  TypeAutorisationModeEnseignant& e = p.AutModeEnseignant;
  e.SaisieNotes = e.CreationSousService = e.AccesAssistantSaisie = e.AccesCorrecteurOrthographique = true;
  e.AccesNotesEtDevoirs = e.ModifierFicheService = true;
  e.AutCahierDeTexte.SaisieCahierDeTexte = true;
  p.AutInternet.SaisieNotes = true;
  // What precedes is common to both profiles. The first adds masked appreciations and the size
  // limit; the second adds wider consultation and the head-teacher rights.
  if (!profil2) {
    e.MasquerAppreciation = true;
    e.AutCahierDeTexte.TailleMaxDocJoint = TXiAutorisationProfesseur::TailleMaxDocJointParDefaut;
    p.AutInternet.MasquerAppreciation = true;
  } else {
    v.AutProfPrincipal.SaisieAppGenerale = v.AutProfPrincipal.ImpressionBulletin =
        v.AutProfPrincipal.SaisieOrientation = true;
    e.AccesServiceAutreProfs = e.AccesOrientation = e.AccesPhotoEleve = true;
    e.AutAbsence.AccederToutesAbsences = e.AutAbsence.AccederStatistiqueParClasse = true;
    e.AutProfPrincipal.SaisieAppGenerale = e.AutProfPrincipal.ModifPhotoEleve = e.AutProfPrincipal.ImpressionBulletin =
        e.AutProfPrincipal.SaisieOrientation = true;
    e.AutNet.AccesActualites = true;
  }
  p.AutZyv.clear();
  DroitsFonctionnelsParDefaut(AOrigine, p.AutZyv);
  return p;
}

void TGestionnaireArticlesInitiauxAutorisationProfesseur::GererArticlesPreExistants(bool AChercherSeulement) {
  // Without the table there is nothing to search, and ProfilPredefini below would dereference a
  // nil pointer.
  if (!FBaseXiDrv->FAutorisationProfesseur) return;
  for (O origine : {O::OCAPr_Pre_Profil1, O::OCAPr_Pre_Profil2})
    ChercherOuCreerProfil(AChercherSeulement, ProfilPredefini(origine));
}

// Returns the article number of the predefined profile, or 0 when none was found or made. It looks
// by origin first, then lets TrouverOuCreer apply its policy, and finally marks a profile whose
// origin differs.
uint32_t TGestionnaireArticlesInitiauxAutorisationProfesseur::ChercherOuCreerProfil(
    bool AChercherSeulement, const TypeAutorisationProfesseur& AProfil) {
  TXiAutorisationProfesseur* profils = FBaseXiDrv->FAutorisationProfesseur;
  // The service is fetched at the moment of a write, not at the start, so a pass that only finds
  // the profile by its origin never asks for it. The writes need it registered in the base's
  // proxies.
  const auto service = [&] {
    IPtr<IServiceAutorisationProfesseur> s;
    GetService(FBaseXiDrv->ListeProxies(), s);
    return s;
  };
  TLignePredefinie ligne;
  ligne.Nom = "AUTORISATIONPROFESSEUR (" + AProfil.Libelle + ")";
  // These functions capture locals and AProfil by reference, so the line must not outlive this
  // call.
  ligne.ParOrigine = [&] { return profils->NumeroArticleDOrigineCreationSaufUtilisateur(AProfil.OrigineCreation); };
  ligne.ParLibelle = [&] { return profils->NumeroArticleDeLibelle(AProfil.Libelle); };
  ligne.Creer = [&] {
    TypeAutorisationProfesseur profil = AProfil;
    uint32_t numero = 0;
    service()->CreerSurModele(profil, numero);
    return numero;
  };
  // A profile that already bears the origin is returned under whatever label it now has; a renamed
  // predefined profile is thus neither created again nor changed.
  if (const uint32_t numero = ligne.ParOrigine()) return numero;
  const uint32_t numero = TrouverOuCreer(ligne, AChercherSeulement);
  // A profile just created already has the right origin and skips this. Suppose a user's "Profil
  // 1" is article 5: it is found by label, marked with OCAPr_Pre_Profil1, and the next call finds
  // it by origin.
  if (numero != 0 && profils->Get(numero).OrigineCreation != AProfil.OrigineCreation) {
    // A profile found by its label takes the origin, a search-only pass included; inside the policy's
    // guard, so that a refusal is journalled, not raised.
    TLignePredefinie marquage;
    marquage.Nom = ligne.Nom;
    // The number is already known, so this search answers at once and the line needs no Creer.
    marquage.ParLibelle = [&] { return numero; };
    marquage.MarquerOrigine = [&](uint32_t ANumero) {
      // The stored article is read again and only its origin changed; writing AProfil instead
      // would replace the rights that users have set.
      TypeAutorisationProfesseur profil = profils->Get(ANumero);
      profil.OrigineCreation = AProfil.OrigineCreation;
      service()->ModifierSurModele(ANumero, profil);
    };
    // Passes false whatever AChercherSeulement says, so that the marking also takes place in a
    // search-only pass. The number returned below is the one found earlier, whether or not the
    // marking succeeded.
    TrouverOuCreer(marquage, false);
  }
  return numero;
}

NV_STOCKAGE_DEFINITIONS(AutorisationProfesseur)

}  // namespace nv
