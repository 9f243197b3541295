/*
 * Carries the parameter blocks of an old base over to a new one whose grid may differ, block by
 * block, through D's setters. ConvertirParametresBase is the entry; the helpers before it each
 * handle one part and assume that both sides exist, because the entry tests the pointers first.
 * Values tied to places or days pass through a TConversionGrilles built from the two grids, the
 * others are copied as they are. The year must be converted before the grid, since that object
 * takes D's dates when it is built. Hour labels come in steps, the later ones building on hours
 * already placed on D.
 */
#include "exchange/merge/conversion_parametres.h"

#include <algorithm>

#include "exchange/merge/conversion_grilles.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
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
  // Both dates are read from S, so running this again on the same D does not take the week off
  // twice.
  D.SetPremiereEtDerniereDate(S.PremiereDate(),
                              TConversionGrilles::DerniereDateConvertie(S.PremiereDate(), S.DerniereDate()), true);
  // The number of weeks is S's own; it is not recomputed from the dates just set.
  D.SetNombreSemaines(S.NombreSemaines());
}

// Called from ConvertirGrilleEtSite, so the frequencies are carried over only when both grids
// exist as well as both year blocks.
void ConvertirFrequences(const TParametresAnnee& S, TParametresAnnee& D) {
  D.InitialiserFrequences(S.DomainesFrequences(), S.CouleursFrequences(), S.FrequencesActives());
}

// D is the very grid that AConversion holds by reference, so the conversions read it while it is
// being filled. Its working days, places per day and places per sequence must be set beforehand:
// nothing here sets them.
void ConvertirGrille(const TConversionGrilles& AConversion, const TParametresGrille& S, TParametresGrille& D) {
  D.SetAvecHeuresPleinesApresMidi(S.AvecHeuresPleinesApresMidi());
  const TypeDemiJoursLibres libres = AConversion.JoursLibresConvertis(S.JoursLibres());
  // Half-days count from 0 here, whereas the breaks between lessons below number theirs 1 and 2.
  for (uint32_t demi = 0; demi < 2; ++demi)
    for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour) D.SetJoursLibres(demi, jour, libres[demi][jour]);

  D.SetJourneeContinue(S.JourneeContinue());
  // dp is a complete converted copy taken before the first half-board setter, so writing one field
  // on D cannot alter the value of the next.
  const TypeDemiPension dp = AConversion.DemiPensionConvertie(S.DemiPension(), S.JourneeContinue());
  D.SetDemiPensionDebutFin(dp.FDebutDemiPension, dp.FFinDemiPension);
  D.SetDemiPensionActivations(dp.FActivation, dp.FActivationRepartition);
  // Inactive services are written too, so that none keeps what D held before.
  for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    const TypeServiceDemiPension& service = dp.FServices[s];
    D.SetDemiPensionServiceDebutFin(s, service.FDebutService, service.FFinService);
    D.SetDemiPensionServiceEffectif(s, service.FEffectifService);
    D.SetDemiPensionServiceRemplissage(s, service.FRemplissage);
    D.SetDemiPensionServiceActif(s, service.FServiceActif);
  }

  const TypeTableauJours concernes = AConversion.JoursConcernesDemiPensionConvertis(S.JoursConcernesDemiPension());
  for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour) D.SetJoursConcernesDemiPension(jour, concernes[jour]);

  // The active flag follows S whatever the place is: a place of 255 passes through unchanged and
  // does not switch the break off.
  for (int demi = 1; demi <= 2; ++demi) {
    D.SetInterClasseActive(static_cast<uint32_t>(demi), S.InterClasse().GetActive(demi));
    D.SetInterClassePlace(static_cast<uint32_t>(demi),
                          AConversion.PlaceInterClasseConvertie(S.InterClasse().GetPlace(demi)));
  }
}

// Only the pause positions depend on the grid. A position of 0 in S arrives as 1 on D, even for a
// pause that is not activated.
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
  // The bounds of both loops are the sizes of S's lists, so D's setters receive each index S has
  // and no other.
  for (uint32_t i = 0; i < S.ChampLibellesExtraction().size(); ++i)
    D.SetLibelleExtraction(i, S.ChampLibellesExtraction()[i]);
  for (uint32_t i = 0; i < S.ChampLibellesExtractionUtilisateur().size(); ++i)
    D.SetLibelleExtractionUtilisateur(i, S.ChampLibellesExtractionUtilisateur()[i]);
}

void ConvertirCalculateur(const TParametresCalculateur& S, TParametresCalculateur& D) {
  D.SetOptionsCalcul(S.OptionsCalcul());
  D.SetOptionsMultiCalcul(S.OptionsMultiCalcul());
  D.SetRegrouperAutourDemiPension(S.RegrouperAutourDemiPension());
  D.SetOptionsCalculQuinzaines(S.OptionsCalculQuinzaines());
  D.SetInfosPoids(S.InfosPoids());
  D.SetEtalerCoursSurSemaine_Optim(S.EtalerCoursSurSemaine());
  D.SetIndispANePasAppliquer(S.IndispANePasAppliquer());
  D.SetMaxContraintesParRessource(S.MaxContraintesParRessource());
  // The cast relies on the kinds being numbered from 0 without a gap; a kind added to the
  // enumeration is copied only if NombreGenresAssouplissement grows with it.
  for (uint32_t genre = 0; genre < NombreGenresAssouplissement; ++genre) {
    const auto g = static_cast<TypeGenreAssouplissement>(genre);
    D.SetAssouplissement(g, S.Assouplissements()[g]);
  }
}

// The start comes before the end, and the order shows: LibellesApresFinJournee stops at the first
// hour equal to 0, so a place can receive its start label and not its end label.
constexpr TypePositionPlage PositionsLibelle[] = {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin};
constexpr TypeSortie Sorties[] = {TypeSortie::Ecran, TypeSortie::Imprimante};

// One hour label of AS (its hour, its text, where it shows) set on a D place through D's setters.
void PoserLibelle(const TParametresLibelle& AS, uint32_t APlaceSrc, TParametresLibelle& D, uint32_t APlaceDest,
                  TypePositionPlage APosition) {
  // AS may be D itself, when a label is copied from one place of D to another. The hour is written
  // here unshifted; the callers that shift it set it again afterwards, while the text and the
  // displays stay as copied.
  D.SetHeureLibelleHoraire(APosition, APlaceDest, AS.HeureLibelle(APosition, APlaceSrc));
  D.SetStrHeureLibelleHoraire(APosition, APlaceDest, AS.StrHeureLibelle(APosition, APlaceSrc));
  for (TypeSortie sortie : Sorties)
    D.SetAffichageHeureLibelleHoraire(APosition, APlaceDest, sortie,
                                      AS.AffichageHeureLibelle(APosition, APlaceSrc, sortie));
}

// The sequences added at the start of D's day: place p takes the label of the same place of the first
// sequence kept, k - p / sequence earlier by whole sequences.
void LibellesSequencesAjoutees(const TParametresGrille& DG, const TParametresLibelle& S, TParametresLibelle& D,
                               int32_t ANbSequencesDebut) {
  const uint32_t pps = DG.PlacesParSequence();
  // The sign is tested before the cast below, which would turn a negative k into a huge count of
  // places.
  if (ANbSequencesDebut <= 0 || pps == 0) return;
  const auto k = static_cast<uint32_t>(ANbSequencesDebut);
  for (uint32_t p = 0; p < pps * k; ++p)
    for (TypePositionPlage position : PositionsLibelle) {
      // With 2 places per sequence and k = 2, the added places are 0 to 3 and the first sequence
      // kept starts at place 4. Places 1 and 3 both give f = 5; the first goes 2 sequences
      // earlier, the second 1.
      const uint32_t f = p % pps + pps * k;
      // The hour comes from D, so the labels of the sequences kept must already be placed. An hour
      // of 0 counts as no label, and that position is skipped.
      const TDateTime heure = D.HeureLibelle(position, f);
      if (heure == 0) continue;
      PoserLibelle(S, f, D, p, position);
      // p / pps is at most k - 1, so the unsigned difference stays between 1 and k. This must
      // follow PoserLibelle, which has just written S's hour at p.
      D.SetHeureLibelleHoraire(position, p, heure - (k - p / pps) * DG.DureeSequence().EnJours());
    }
}

// The places of D after the end of S's day (from AQ, the place S's day ends at): each takes the label a
// sequence earlier for each sequence boundary met, an hour later for each; the end hour of the place
// before AQ shows as the one a sequence before it.
void LibellesApresFinJournee(const TParametresGrille& DG, TParametresLibelle& D, uint32_t AQ) {
  const uint32_t pps = DG.PlacesParSequence();
  if (AQ >= 1)
    for (TypeSortie sortie : Sorties) {
      // Hidden first, then aligned on the place one sequence before. When AQ is below pps + 1 that
      // place does not exist: the end hour stays hidden, and the test keeps the unsigned index
      // from wrapping.
      D.SetAffichageHeureLibelleHoraire(TypePositionPlage::H_Fin, AQ - 1, sortie, false);
      if (AQ >= pps + 1)
        D.SetAffichageHeureLibelleHoraire(TypePositionPlage::H_Fin, AQ - 1, sortie,
                                          D.AffichageHeureLibelle(TypePositionPlage::H_Fin, AQ - pps - 1, sortie));
    }
  // Needed before the modulo in the loop, which would divide by zero.
  if (pps == 0) return;
  uint32_t g = 0;
  for (uint32_t t = AQ; t <= DG.PlacesParJour(); ++t) {
    // With pps = 2 and AQ = 8, places 8 and 9 have g = 1 and read places 6 and 7, one hour later;
    // place 10 has g = 2 and reads place 6 again, two hours later.
    if (t % pps == 0) ++g;
    // Keeps the subtraction from wrapping when no earlier sequence exists: with AQ = 0, the first
    // turn has g = 1 and leaves at once.
    if (g * pps > t) return;
    const uint32_t l = t - g * pps;
    for (TypePositionPlage position : PositionsLibelle) {
      const TDateTime heure = D.HeureLibelle(position, l);
      // One missing hour ends the whole filling, not just this place, unlike in
      // LibellesSequencesAjoutees.
      if (heure == 0) return;
      PoserLibelle(D, l, D, t, position);
      // TDateTime counts in days, so g / 24.0 is g whole hours, whatever the length of a sequence.
      D.SetHeureLibelleHoraire(position, t, heure + g / 24.0);
    }
  }
}

void ConvertirLibellesHoraires(const TConversionGrilles& AConversion, const TParametresGrille& SG,
                               const TParametresGrille& DG, const TParametresLibelle& S, TParametresLibelle& D,
                               int32_t ANbSequencesDebut) {
  // The completion steps take any hour other than 0 found on D as a label to spread, so hours left
  // from before must not remain.
  D.ReinitialiserLibellesHoraires();
  if (DG.PlacesParJour() == SG.PlacesParJour() && ANbSequencesDebut == 0) {
    // The bound is inclusive: a day of 20 places has positions 0 to 20, the last being the end of
    // the day.
    for (uint32_t p = 0; p <= SG.PlacesParJour(); ++p)
      for (TypePositionPlage position : PositionsLibelle) PoserLibelle(S, p, D, p, position);
    return;
  }
  for (uint32_t j = 0; j <= SG.PlacesParJour(); ++j)
    for (TypePositionPlage position : PositionsLibelle) {
      uint32_t place = 0;
      // An S label with no matching place on D is dropped.
      if (AConversion.PlaceLibelleHoraireCorrespondante(j, position == TypePositionPlage::H_Fin, place))
        PoserLibelle(S, j, D, place, position);
    }
  LibellesSequencesAjoutees(DG, S, D, ANbSequencesDebut);
  uint32_t q = 0;
  // q is the D place where S's day ends. When D has none, nothing is completed after it.
  if (AConversion.PlaceLibelleHoraireCorrespondante(SG.PlacesParJour(), false, q)) LibellesApresFinJournee(DG, D, q);
}

// The labels of the sequences both days have.
void ConvertirSequences(const TParametresLibelle& S, TParametresLibelle& D) {
  // With 10 sequences in S and 8 in D, the first 8 labels are copied; with 12 in D, the last 2
  // keep what they had.
  const size_t nombre = std::min(S.Sequences().size(), D.Sequences().size());
  for (uint32_t i = 0; i < nombre; ++i) {
    D.SetStrSequence(i, S.StrSequence(i));
    for (TypeSortie sortie : Sorties) D.SetAffichageSequence(i, sortie, S.AffichageSequence(i, sortie));
  }
}

// Both grids must exist, since they are dereferenced without a test. The result keeps references
// to them and must not outlive them, whereas D's dates are copied at this moment; a D without a
// year block gives 0 for both.
TConversionGrilles ConversionDesBlocs(const TypeBlocsConversion& ASource, const TypeBlocsConversion& ADestination,
                                      int32_t ANbSequencesDebut) {
  const TypeAnneeDestination annee =
      ADestination.Annee ? TypeAnneeDestination{ADestination.Annee->PremiereDate(), ADestination.Annee->DerniereDate()}
                         : TypeAnneeDestination{};
  return TConversionGrilles(*ASource.Grille, *ADestination.Grille, annee, ANbSequencesDebut, true);
}

// The grid's own choices and the site's pauses on the new day, then the year's frequencies.
void ConvertirGrilleEtSite(const TypeBlocsConversion& ASource, const TypeBlocsConversion& ADestination,
                           int32_t ANbSequencesDebut) {
  const TConversionGrilles conversion = ConversionDesBlocs(ASource, ADestination, ANbSequencesDebut);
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
  if (ASource.Calculateur && ADestination.Calculateur)
    ConvertirCalculateur(*ASource.Calculateur, *ADestination.Calculateur);
  if (ASource.Statistiques && ADestination.Statistiques)
    ConvertirStatistiques(*ASource.Statistiques, *ADestination.Statistiques);
  if (ASource.GEP && ADestination.GEP) ConvertirGEP(*ASource.GEP, *ADestination.GEP);
  if (ASource.Previsionnel && ADestination.Previsionnel)
    ConvertirPrevisionnel(*ASource.Previsionnel, *ADestination.Previsionnel);
  if (ASource.Configuration && ADestination.Configuration)
    ConvertirConfiguration(*ASource.Configuration, *ADestination.Configuration);
  if (ASource.Ressources && ADestination.Ressources) ConvertirRessources(*ASource.Ressources, *ADestination.Ressources);
  if (ASource.Libelle && ADestination.Libelle) {
    ConvertirLibelles(*ASource.Libelle, *ADestination.Libelle);
    // The conversion object is built afresh, the earlier one being local to ConvertirGrilleEtSite;
    // as a temporary it lives until this call returns, which is long enough.
    if (ASource.Grille && ADestination.Grille)
      ConvertirLibellesHoraires(ConversionDesBlocs(ASource, ADestination, ANbSequencesDebut), *ASource.Grille,
                                *ADestination.Grille, *ASource.Libelle, *ADestination.Libelle, ANbSequencesDebut);
    ConvertirSequences(*ASource.Libelle, *ADestination.Libelle);
  }
  // A second visit to the properties block: ConvertirProprietes leaves these two values out, and
  // they are written after the other blocks.
  if (ASource.Proprietes && ADestination.Proprietes) {
    ADestination.Proprietes->SetDateMAJSMS(ASource.Proprietes->DateMAJSMS());
    ADestination.Proprietes->SetFichierRacineHTML(ASource.Proprietes->FichierRacineHTML());
  }
  return true;
}

}  // namespace nv
