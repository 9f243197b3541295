// The rights of a logged-in user (see droits_utilisateur_logue.h).
#include "users/droits_utilisateur_logue.h"

namespace nv {

namespace {

constexpr auto EE = TypeEnsembleDroits::Elementaires;
constexpr auto ET = TypeEnsembleDroits::Transversaux;

constexpr TPlageDroits SecoursElementaires[] = {{1, 2},     {6, 6},     {8, 9},     {11, 12},   {14, 15},   {17, 18},
                                                {20, 20},   {24, 25},   {27, 28},   {47, 52},   {59, 61},   {68, 71},
                                                {78, 81},   {97, 97},   {116, 116}, {118, 118}, {124, 124}, {128, 129},
                                                {134, 135}, {139, 139}, {152, 255}};
constexpr TPlageDroits SecoursTransversaux[] = {{1, 7},     {31, 31},   {65, 67},   {80, 80},   {89, 89},
                                                {91, 91},   {93, 93},   {97, 97},   {99, 99},   {110, 110},
                                                {116, 116}, {133, 134}, {136, 137}, {139, 139}, {142, 144},
                                                {146, 146}, {162, 164}, {166, 166}, {177, 255}};
constexpr TPlageDroits SuperviseurElementaires[] = {{107, 109}};
constexpr TPlageDroits SuperviseurTransversaux[] = {{119, 119}, {126, 126}, {128, 132}, {135, 135},
                                                    {138, 138}, {141, 141}, {160, 161}};

void Inclure(TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, std::span<const TPlageDroits> APlages) {
  for (const TPlageDroits& p : APlages) InclureDroits(ADroits, AEnsemble, p.Debut, p.Fin);
}

}  // namespace

void InitialiserDroitsSecoursProfesseur(TypeDroitsFonctionnelsZYV& ADroits) {
  DroitsVides(ADroits);
  Inclure(ADroits, EE, SecoursElementaires);
  Inclure(ADroits, ET, SecoursTransversaux);
  SetNbSemaines(ADroits, 0, 1);
}

void AjouterDroitsSuperviseur(TypeDroitsFonctionnelsZYV& ADroits) {
  Inclure(ADroits, EE, SuperviseurElementaires);
  Inclure(ADroits, ET, SuperviseurTransversaux);
}

TypeFonctionnalitesConsult FonctionnalitesDuModeAcces(const TContexteDroitsEffectifs& AContexte) {
  switch (AContexte.NumeroAccesBaseConsult) {
    case 0: return FonctionnalitesConsultLimitees();
    case 1: return AContexte.FonctionnalitesMode1;
    case 2: return AContexte.FonctionnalitesMode2;
    default: return FonctionnalitesConsultCompletes();
  }
}

TypeDroitsFonctionnelsZYV CalculerDroitsInitiaux(const TSourceDroitsInitiaux& ASource) {
  TypeDroitsFonctionnelsZYV droits;
  DroitsVides(droits);
  if (!ASource.Reussi) return droits;
  if (ASource.Enseignant) {
    if (ASource.ProfilProfesseur)
      OctetsVersDroits(droits, TypeGenreAutorisation::GA_Modif, *ASource.ProfilProfesseur);
    else
      InitialiserDroitsSecoursProfesseur(droits);
  } else if (ASource.Groupe) {
    if (ASource.Superviseur) {
      DroitsParDefautDuGenreAutorisation(droits, TypeGenreAutorisation::GA_Admin);
      AjouterDroitsSuperviseur(droits);
    } else {
      OctetsVersDroits(droits, ASource.Groupe->Genre, ASource.Groupe->Droits);
    }
  }
  return droits;
}

TypeDroitsFonctionnelsZYV CalculerDroitsEffectifs(bool AReussi, const TypeDroitsFonctionnelsZYV& AInitiaux,
                                                  const TContexteDroitsEffectifs& AContexte) {
  TypeDroitsFonctionnelsZYV droits;
  DroitsVides(droits);
  if (!AReussi) return droits;
  droits = AInitiaux;
  if (AContexte.Statut == AutoriseConsult) {
    RestreindreDroitsAuGenreAutorisation(droits, TypeGenreAutorisation::GA_Consult);
    TypeFonctionnalitesConsult fonctionnalites = FonctionnalitesDuModeAcces(AContexte);
    if (AContexte.BaseDeDonnees && fonctionnalites.FAvecRencontre && !AContexte.RencontresPossibles)
      fonctionnalites.FAvecRencontre = false;
    RestreindreDroitsParFonctionnalitesConsult(droits, fonctionnalites);
    if (AContexte.ModeMono) RetirerDroitTransversal146(droits);
  } else if (AContexte.ModeExclusif) {
    RetirerDroitsModeExclusif(droits);
  }
  return droits;
}

TInfoUtilisateurLogueZyV::TInfoUtilisateurLogueZyV(const TSourceDroitsInitiaux& ASource, const TypeLoginCrypte& ALogin,
                                                   uint32_t ANumeroEnseignant, IDroitDeZYV* ADroitDeZYV)
    : FSource(ASource),
      FLogin(ALogin),
      FNumeroEnseignant(ASource.Enseignant ? ANumeroEnseignant : 0),
      FDroitDeZYV(ADroitDeZYV),
      FDroitsInitiaux(CalculerDroitsInitiaux(ASource)) {
  DroitsVides(FDroits);
}

void TInfoUtilisateurLogueZyV::SignalerLogin(const TContexteDroitsEffectifs& AContexte,
                                             const std::vector<uint32_t>& AEquipePedagogique) {
  FContexte = AContexte;
  FEquipePedagogique = FNumeroEnseignant != 0 ? AEquipePedagogique : std::vector<uint32_t>{};
  MettreAJourDroits();
}

void TInfoUtilisateurLogueZyV::BasculeConsult(bool AModification) {
  if (!FSource.Reussi) return;
  FContexte.Statut = AModification ? AutoriseModif : AutoriseConsult;
  MettreAJourDroits();
}

void TInfoUtilisateurLogueZyV::SetModeExclusif(bool AModeExclusif) {
  if (FContexte.ModeExclusif == AModeExclusif) return;
  FContexte.ModeExclusif = AModeExclusif;
  MettreAJourDroits();
}

void TInfoUtilisateurLogueZyV::MettreAJourDroits() {
  FDroits = CalculerDroitsEffectifs(FSource.Reussi, FDroitsInitiaux, FContexte);
  if (FBasePorteuse && FNumeroEnseignant != 0) FEquipePedagogique = FBasePorteuse->EquipePedagogique(FNumeroEnseignant);
  if (FDroitDeZYV)
    FDroitDeZYV->Initialiser(FContexte.Statut, FDroits, FLogin, FNumeroEnseignant, FEquipePedagogique,
                             FSource.Reussi && FSource.Superviseur);
  if (FBasePorteuse && FDroitDeZYV) {
    if (!FMisAJour && FNumeroEnseignant != 0) {
      TypeSujetsFiltre sujets;
      for (auto q = static_cast<size_t>(TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel);
           q <= static_cast<size_t>(TypeDroitQuoi::DQ_Professeurs_Cours); ++q)
        sujets.set(q);
      std::vector<uint32_t> visibles;
      FDroitDeZYV->FiltrerProfesseursVisibles(FBasePorteuse->Professeurs(), sujets, visibles);
      FBasePorteuse->RetirerProfesseursNonVisibles(visibles);
    }
    if (FContexte.BaseDeDonnees) {
      if (!FDroitDeZYV->DroitFonctionnel(64)) FBasePorteuse->DefinirExtractionTousCours();
      if (!FDroitDeZYV->DroitFonctionnel(65)) FBasePorteuse->DefinirExtractionToutesSalles();
      if (!FDroitDeZYV->DroitFonctionnel(66)) FBasePorteuse->DefinirExtractionTousProfesseurs();
    }
  }
  FMisAJour = true;
}

}  // namespace nv
