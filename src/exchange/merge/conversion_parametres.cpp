#include "exchange/merge/conversion_parametres.h"

#include "exchange/merge/conversion_grilles.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_libelle.h"
#include "model/params/parametres_previsionnel.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/parametres_ressources.h"

namespace nv {

namespace {

void ConvertirProprietes(const TParametresProprietes& S, TParametresProprietes& D) {
  D.SetParametreVersionDefaut();
  D.SetMotDePasseConsult(S.MotDePasseConsult1(), 1);
  D.SetMotDePasseConsult(S.MotDePasseConsult2(), 2);
  D.SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode1, S.FonctionnalitesConsultationMode1());
  D.SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, S.FonctionnalitesConsultationMode2());
}

void ConvertirAnnee(const TParametresAnnee& S, TParametresAnnee& D) {
  D.SetPremiereEtDerniereDate(S.PremiereDate(),
                              TConversionGrilles::DerniereDateConvertie(S.PremiereDate(), S.DerniereDate()), true);
  D.SetNombreSemaines(S.NombreSemaines());
}

void ConvertirFrequences(const TParametresAnnee& S, TParametresAnnee& D) {
  D.InitialiserFrequences(S.DomainesFrequences(), S.CouleursFrequences(), S.FrequencesActives());
}

void ConvertirGrille(const TConversionGrilles& AConversion, const TParametresGrille& S, TParametresGrille& D) {
  D.SetAvecHeuresPleinesApresMidi(S.AvecHeuresPleinesApresMidi());
  const TypeDemiJoursLibres libres = AConversion.JoursLibresConvertis(S.JoursLibres());
  for (uint32_t demi = 0; demi < 2; ++demi)
    for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour) D.SetJoursLibres(demi, jour, libres[demi][jour]);

  D.SetJourneeContinue(S.JourneeContinue());
  const TypeDemiPension dp = AConversion.DemiPensionConvertie(S.DemiPension(), S.JourneeContinue());
  D.SetDemiPensionDebutFin(dp.FDebutDemiPension, dp.FFinDemiPension);
  D.SetDemiPensionActivations(dp.FActivation, dp.FActivationRepartition);
  for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    const TypeServiceDemiPension& service = dp.FServices[s];
    D.SetDemiPensionServiceDebutFin(s, service.FDebutService, service.FFinService);
    D.SetDemiPensionServiceEffectif(s, service.FEffectifService);
    D.SetDemiPensionServiceRemplissage(s, service.FRemplissage);
    D.SetDemiPensionServiceActif(s, service.FServiceActif);
  }

  const TypeTableauJours concernes = AConversion.JoursConcernesDemiPensionConvertis(S.JoursConcernesDemiPension());
  for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour) D.SetJoursConcernesDemiPension(jour, concernes[jour]);

  for (int demi = 1; demi <= 2; ++demi) {
    D.SetInterClasseActive(static_cast<uint32_t>(demi), S.InterClasse().GetActive(demi));
    D.SetInterClassePlace(static_cast<uint32_t>(demi),
                          AConversion.PlaceInterClasseConvertie(S.InterClasse().GetPlace(demi)));
  }
}

void ConvertirSite(const TConversionGrilles& AConversion, const TParametresSite& S, TParametresSite& D) {
  D.SetGenreActivation(S.GenreActivation());
  for (uint32_t pause = 1; pause <= 3; ++pause) {
    D.SetPauseActivation(pause, S.Pause(pause).Activation);
    D.SetPausePosition(pause, AConversion.PositionPauseConvertie(S.Pause(pause).Position));
  }
  D.SetMaxChangementsProfs(S.MaxChangementsProfs());
  D.SetMaxChangementsEleves(S.MaxChangementsEleves());
}

void ConvertirStatistiques(const TParametresStatistiques& S, TParametresStatistiques& D) {
  D.SetCompterTrousAutourDPProf(S.CompterTrousAutourDPProf());
  D.SetCompterTrousAutourDPClasse(S.CompterTrousAutourDPClasse());
}

void ConvertirGEP(const TParametresGEP& S, TParametresGEP& D) {
  D.SetConformiteMEFSDepuisGEP(S.ConformiteMEFSDepuisGEP());
  D.SetNumeroServiceGEPAGenerer(S.NumeroServiceGEPAGenerer());
  D.SetBaseCreeeAPartirDePROECO(S.BaseCreeeAPartirDePROECO());
  D.SetVersionImportGEP(S.VersionImportGEP());
}

void ConvertirPrevisionnel(const TParametresPrevisionnel& S, TParametresPrevisionnel& D) {
  D.SetAffecterServicesSansDiscipline(S.AffecterServicesSansDiscipline());
  D.SetTenirCompteIndisposRepartition(S.TenirCompteIndisposRepartition());
  D.SetTotalDGH(S.ValeurTotalDGH());
  D.SetTotalHS(S.ValeurTotalHS());
}

void ConvertirConfiguration(const TParametresConfiguration& S, TParametresConfiguration& D) {
  D.SetGestionParEleves(S.GestionParEleves());
  D.SetGenreAffichageEtRangRessourceEleve(S.GenreAffichageRessourceEleve(), S.RangRessourceEleve());
  D.SetAfficherSequences(S.AfficherSequences());
  D.SetDisciplineProfesseurAffichee(S.DisciplineProfesseurAffichee());
  D.SetCommentaireBase(S.CommentaireBase());
}

void ConvertirRessources(const TParametresRessources& S, TParametresRessources& D) {
  D.SetValeurQuotiteProfesseurParDefaut(S.ValeurQuotiteProfesseurParDefaut());
}

void ConvertirLibelles(const TParametresLibelle& S, TParametresLibelle& D) {
  D.SetLibelleSemaineA(S.LibelleSemaineA());
  D.SetLibelleSemaineB(S.LibelleSemaineB());
  for (uint32_t i = 0; i < S.ChampLibellesExtraction().size(); ++i)
    D.SetLibelleExtraction(i, S.ChampLibellesExtraction()[i]);
  for (uint32_t i = 0; i < S.ChampLibellesExtractionUtilisateur().size(); ++i)
    D.SetLibelleExtractionUtilisateur(i, S.ChampLibellesExtractionUtilisateur()[i]);
}

// The grid's own choices and the site's pauses on the new day, then the year's frequencies.
void ConvertirGrilleEtSite(const TypeBlocsConversion& ASource, const TypeBlocsConversion& ADestination,
                           int32_t ANbSequencesDebut) {
  const TypeAnneeDestination annee =
      ADestination.Annee ? TypeAnneeDestination{ADestination.Annee->PremiereDate(), ADestination.Annee->DerniereDate()}
                         : TypeAnneeDestination{};
  const TConversionGrilles conversion(*ASource.Grille, *ADestination.Grille, annee, ANbSequencesDebut, true);
  ConvertirGrille(conversion, *ASource.Grille, *ADestination.Grille);
  if (ASource.Site && ADestination.Site) ConvertirSite(conversion, *ASource.Site, *ADestination.Site);
  if (ASource.Annee && ADestination.Annee) ConvertirFrequences(*ASource.Annee, *ADestination.Annee);
}

}  // namespace

bool ConvertirParametresBase(const TypeBlocsConversion& ASource, const TypeBlocsConversion& ADestination,
                             int32_t ANbSequencesDebut) {
  if (ASource.Proprietes && ADestination.Proprietes) ConvertirProprietes(*ASource.Proprietes, *ADestination.Proprietes);
  if (ASource.Annee && ADestination.Annee) ConvertirAnnee(*ASource.Annee, *ADestination.Annee);
  if (ASource.Grille && ADestination.Grille) ConvertirGrilleEtSite(ASource, ADestination, ANbSequencesDebut);
  if (ASource.Statistiques && ADestination.Statistiques)
    ConvertirStatistiques(*ASource.Statistiques, *ADestination.Statistiques);
  if (ASource.GEP && ADestination.GEP) ConvertirGEP(*ASource.GEP, *ADestination.GEP);
  if (ASource.Previsionnel && ADestination.Previsionnel)
    ConvertirPrevisionnel(*ASource.Previsionnel, *ADestination.Previsionnel);
  if (ASource.Configuration && ADestination.Configuration)
    ConvertirConfiguration(*ASource.Configuration, *ADestination.Configuration);
  if (ASource.Ressources && ADestination.Ressources) ConvertirRessources(*ASource.Ressources, *ADestination.Ressources);
  if (ASource.Libelle && ADestination.Libelle) ConvertirLibelles(*ASource.Libelle, *ADestination.Libelle);
  if (ASource.Proprietes && ADestination.Proprietes) {
    ADestination.Proprietes->SetDateMAJSMS(ASource.Proprietes->DateMAJSMS());
    ADestination.Proprietes->SetFichierRacineHTML(ASource.Proprietes->FichierRacineHTML());
  }
  return true;
}

}  // namespace nv
