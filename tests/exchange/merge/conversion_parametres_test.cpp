// The conversion of the parameter blocks on two sets of the product's blocks (the tests' holder), the
// destination's blocks each given a spy of the commands their setters send.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/support/application_essai.h"
#include "core/traceur.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/conversion_parametres.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_libelle.h"
#include "model/params/parametres_previsionnel.h"
#include "model/params/parametres_ressources.h"
#include "model/params/support/parametres_zyv_essai.h"

using namespace nv;
using namespace nv::test;

namespace {

// Fills the first four members by position: grid, year, properties, site. The others keep their
// defaults, and a test that needs them sets them itself. The pointers are borrowed, so the holder
// must outlive the result.
TypeBlocsConversion BlocsDe(const TBlocsZyv& ABlocs) {
  return {ABlocs.Grille.get(), ABlocs.Annee.get(), ABlocs.Proprietes_(), ABlocs.Site_()};
}

// Looks for the command's identifier only: neither its values, nor its order, nor how many times
// it was sent. The values are checked on the block itself.
bool AEnvoye(const TPersistanceEspion& AEspion, int32_t AId) {
  return std::any_of(AEspion.Commandes.begin(), AEspion.Commandes.end(),
                     [&](const TCommandeEspion& c) { return c.Id == AId; });
}

TEST(ConvertirParametresBase, ChaqueCopiePasseParLeSetterDuBloc) {
  TBlocsZyv source(false), dest;
  UniqueObjet<TPersistanceEspion> espionGrille(Creer<TPersistanceEspion>()), espionAnnee(Creer<TPersistanceEspion>());
  // The grid and the year get their spies by hand; those of the other blocks are read from
  // dest.Espions.
  dest.Grille->SetPersistanceParametresBase(espionGrille.get());
  dest.Annee->SetPersistanceParametresBase(espionAnnee.get());

  source.Proprietes_()->SetMotDePasseConsult(MotDePasseCrypteDe("lune"), 1);
  source.Grille->SetJoursLibres(0, 1, true);  // Tuesday morning
  // These dates are 364 days apart, on purpose beyond the 363-day limit: a plain copy of the last
  // date would fail the check below, which expects 25 August 2025.
  source.Annee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 9, 1), true);
  source.Site_()->SetPausePosition(1, 0);
  source.Site_()->SetPausePosition(2, 3);
  TypeDomainesFrequences frequences = source.Annee->DomainesFrequences();
  frequences[1] = TypeDomaine::DomaineVide();
  frequences[1].Inclure(7);
  // The active flag is set to the opposite of the destination's, so that finding both equal
  // afterwards proves it was copied.
  source.Annee->InitialiserFrequences(frequences, source.Annee->CouleursFrequences(), !dest.Annee->FrequencesActives());

  // Nothing of the conversion goes to the trace: the passwords are not written anywhere else.
  TCustomTraceur* traceur = TTraceurParDefaut::Traceur();
  // Only the trace's line counter is compared, so any line written during the conversion fails the
  // test, whatever it says.
  const int64_t lignes = traceur->LigneCourante();
  EXPECT_TRUE(ConvertirParametresBase(BlocsDe(source), BlocsDe(dest), 0));
  EXPECT_EQ(traceur->LigneCourante(), lignes);

  // The passwords keep their stored enciphered bytes.
  EXPECT_EQ(dest.Proprietes_()->MotDePasseConsult1().FValeurCryptee,
            source.Proprietes_()->MotDePasseConsult1().FValeurCryptee);
  EXPECT_TRUE(AEnvoye(*dest.Espions[TBlocsZyv::Proprietes], TParametresProprietes::idSetMotDePasseConsult1));
  EXPECT_TRUE(dest.Grille->JoursLibres()[0][1]);
  EXPECT_TRUE(AEnvoye(*espionGrille, TParametresGrille::idSetJoursLibres));
  EXPECT_EQ(dest.Annee->PremiereDate(), source.Annee->PremiereDate());
  // The expected date is computed by the rule itself; RegleDes363Jours checks that rule against
  // literal dates.
  EXPECT_EQ(dest.Annee->DerniereDate(),
            TConversionGrilles::DerniereDateConvertie(source.Annee->PremiereDate(), source.Annee->DerniereDate()));
  // Any command of the year block is enough here; the dates and frequencies are read back
  // separately.
  EXPECT_FALSE(espionAnnee->Commandes.empty());
  // A pause at place 0 is stored at place 1.
  EXPECT_EQ(dest.Site_()->Pause(1).Position, 1u);
  EXPECT_EQ(dest.Site_()->Pause(2).Position, 3u);
  EXPECT_EQ(dest.Annee->FrequencesActives(), source.Annee->FrequencesActives());
  EXPECT_EQ(dest.Annee->DomainesFrequences()[1], frequences[1]);
  EXPECT_TRUE(AEnvoye(*dest.Espions[TBlocsZyv::Site], TParametresSite::idSetPausePosition));

  // The two spies are declared after dest and so destroyed before it. Detaching them keeps the
  // blocks from holding pointers to destroyed spies.
  dest.Grille->SetPersistanceParametresBase(nullptr);
  dest.Annee->SetPersistanceParametresBase(nullptr);
}

// The blocks copied whole: each row changes one field of the source away from the destination's, then
// reads it on the destination and names the setter's command the destination's block must have sent.
// The blocks the fixture of the parameter blocks does not hold.
struct TypeAutresBlocs {
  // Each instance owns its blocks, so the source and the destination each need their own.
  UniqueObjet<TParametresRessources> Ressources{Creer<TParametresRessources>()};
  UniqueObjet<TParametresPrevisionnel> Previsionnel{Creer<TParametresPrevisionnel>()};
};

struct TypeCasBlocCopie {
  const char* Nom;
  // A plain function pointer, so the rows' lambdas can't capture: all they use comes through the
  // parameters. The holder is const, but its accessors still give blocks that can be changed.
  void (*Changer)(const TBlocsZyv&, TypeAutresBlocs&);
  // Called twice in each row, before and after the conversion: it has to be false the first time
  // and true the second.
  bool (*Arrive)(const TBlocsZyv& AS, const TypeAutresBlocs& ARs, const TBlocsZyv& AD, const TypeAutresBlocs& ARd);
  // An index into the destination's Espions. Nombre is one past the real blocks and must never be
  // used as an index; the test picks the shared spy instead.
  size_t Bloc;  // TBlocsZyv::Nombre for a block of TypeAutresBlocs (its spy is the destination's)
  int32_t Commande;
};

// Most changes start from the block's current value (a flag reversed, a number increased), so they
// differ from the default whatever it is. Rows with fixed values depend on the default being
// something else, which the test checks before converting. To add a row, give a change, a reading
// that fails on untouched blocks, and the identifier of the command sent by that setter.
const TypeCasBlocCopie CasBlocsCopies[] = {
    {"option de calcul",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       // Seven more than the current value, so the row doesn't depend on the option's default.
       S.Calculateur_()->SetOptionCalcul(TypeGenreOption::TrouProf,
                                         S.Calculateur_()->OptionsCalcul()[TypeGenreOption::TrouProf] + 7);
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       // All the options are compared, not just the one changed, so an option altered by mistake
       // on the way would show too.
       return D.Calculateur_()->OptionsCalcul() == S.Calculateur_()->OptionsCalcul();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetOptionCalcul},
    {"bornes du multi-calcul",
     [](const TBlocsZyv& S, TypeAutresBlocs&) { S.Calculateur_()->SetOptionMultiCalcul(3, 1, 9, 2); },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Calculateur_()->OptionsMultiCalcul() == S.Calculateur_()->OptionsMultiCalcul();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetOptionMultiCalcul},
    {"regroupement autour de la demi-pension",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.Calculateur_()->SetRegrouperAutourDemiPension(!S.Calculateur_()->RegrouperAutourDemiPension());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Calculateur_()->RegrouperAutourDemiPension() == S.Calculateur_()->RegrouperAutourDemiPension();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetRegrouperAutourDemiPension},
    {"options des quinzaines",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       // The set is read as a copy, changed and written back, because changing the copy alone
       // would not reach the block. The option is reversed rather than just added, so the set
       // differs even if the option is on by default.
       TypeOptionsCalculQuinzaines q = S.Calculateur_()->OptionsCalculQuinzaines();
       const auto o = TypeOptionCalculQuinzaines::oqMaxHoraireProfStrictChaqueQuinzaine;
       if (q.Contient(o))
         q.Exclure(o);
       else
         q.Inclure(o);
       S.Calculateur_()->SetOptionsCalculQuinzaines(q);
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Calculateur_()->OptionsCalculQuinzaines() == S.Calculateur_()->OptionsCalculQuinzaines();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetOptionsCalculQuinzaines},
    {"limites du poids pedagogique",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       TypeInfosPoids poids = S.Calculateur_()->InfosPoids();
       // Only one limit moves, but the setter takes the whole structure, so the others are sent
       // back with the values just read.
       poids.LimiteMatin += 3;
       S.Calculateur_()->SetInfosPoids(poids);
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Calculateur_()->InfosPoids() == S.Calculateur_()->InfosPoids();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetInfosPoids},
    {"etalement des cours sur la semaine",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.Calculateur_()->SetEtalerCoursSurSemaine_Optim(!S.Calculateur_()->EtalerCoursSurSemaine());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Calculateur_()->EtalerCoursSurSemaine() == S.Calculateur_()->EtalerCoursSurSemaine();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetEtalerCoursSurSemaine_Optim},
    {"indisponibilites a ne pas appliquer",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       // A fixed value: the row holds as long as the default set is not the one made from 5.
       S.Calculateur_()->SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(5));
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Calculateur_()->IndispANePasAppliquer() == S.Calculateur_()->IndispANePasAppliquer();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetIndispANePasAppliquer},
    {"contraintes maximales par ressource",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.Calculateur_()->SetMaxContraintesParRessource(S.Calculateur_()->MaxContraintesParRessource() + 4);
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Calculateur_()->MaxContraintesParRessource() == S.Calculateur_()->MaxContraintesParRessource();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetMaxContraintesParRessource},
    {"assouplissement",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       // One kind of easing is changed, and the reading compares all of them.
       S.Calculateur_()->SetAssouplissement(TypeGenreAssouplissement::aspSuccessionMatiere, {true, 2, 1, -1});
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Calculateur_()->Assouplissements() == S.Calculateur_()->Assouplissements();
     },
     TBlocsZyv::Calculateur, TParametresCalculateur::idSetAssouplissement},
    {"trous autour de la demi-pension des professeurs",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.Statistiques_()->SetCompterTrousAutourDPProf(!S.Statistiques_()->CompterTrousAutourDPProf());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Statistiques_()->CompterTrousAutourDPProf() == S.Statistiques_()->CompterTrousAutourDPProf();
     },
     TBlocsZyv::Statistiques, TParametresStatistiques::idSetCompterTrousAutourDPProf},
    {"trous autour de la demi-pension des classes",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.Statistiques_()->SetCompterTrousAutourDPClasse(!S.Statistiques_()->CompterTrousAutourDPClasse());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Statistiques_()->CompterTrousAutourDPClasse() == S.Statistiques_()->CompterTrousAutourDPClasse();
     },
     TBlocsZyv::Statistiques, TParametresStatistiques::idSetCompterTrousAutourDPClasse},
    {"conformite des MEF depuis les fichiers nationaux",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.GEP_()->SetConformiteMEFSDepuisGEP(!S.GEP_()->ConformiteMEFSDepuisGEP());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.GEP_()->ConformiteMEFSDepuisGEP() == S.GEP_()->ConformiteMEFSDepuisGEP();
     },
     TBlocsZyv::GEP, TParametresGEP::idSetConformiteMEFSDepuisGEP},
    {"numero du service national a generer",
     [](const TBlocsZyv& S, TypeAutresBlocs&) { S.GEP_()->SetNumeroServiceGEPAGenerer(41); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       // Compared with the number itself and not with the source, so the row also shows that the
       // source's setter stored it.
       return D.GEP_()->NumeroServiceGEPAGenerer() == 41;
     },
     TBlocsZyv::GEP, TParametresGEP::idSetNumeroServiceGEPAGenerer},
    {"base creee a partir de l'ancien format",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.GEP_()->SetBaseCreeeAPartirDePROECO(!S.GEP_()->BaseCreeeAPartirDePROECO());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.GEP_()->BaseCreeeAPartirDePROECO() == S.GEP_()->BaseCreeeAPartirDePROECO();
     },
     TBlocsZyv::GEP, TParametresGEP::idSetBaseCreeeAPartirDePROECO},
    {"version de l'import national",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       // Goes to the other of the two versions: GEP6 becomes GEP7, and anything else becomes GEP6.
       S.GEP_()->SetVersionImportGEP(S.GEP_()->VersionImportGEP() == TypeVersionImportGEP::GEP6
                                         ? TypeVersionImportGEP::GEP7
                                         : TypeVersionImportGEP::GEP6);
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.GEP_()->VersionImportGEP() == S.GEP_()->VersionImportGEP();
     },
     TBlocsZyv::GEP, TParametresGEP::idSetVersionImportGEP},
    {"gestion par eleves",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.Configuration_()->SetGestionParEleves(!S.Configuration_()->GestionParEleves());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Configuration_()->GestionParEleves() == S.Configuration_()->GestionParEleves();
     },
     TBlocsZyv::Configuration, TParametresConfiguration::idSetGestionParEleves},
    {"rang de la ressource eleve affichee",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       // The rank has no command of its own: its setter sends the one that carries the display
       // kind and the rank together, hence the identifier named at the end of the row.
       S.Configuration_()->SetRangRessourceEleve(S.Configuration_()->RangRessourceEleve() + 3);
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Configuration_()->RangRessourceEleve() == S.Configuration_()->RangRessourceEleve();
     },
     TBlocsZyv::Configuration, TParametresConfiguration::idSetGenreAffichageEtRangRessourceEleve},
    {"affichage des sequences",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.Configuration_()->SetAfficherSequences(!S.Configuration_()->AfficherSequences());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Configuration_()->AfficherSequences() == S.Configuration_()->AfficherSequences();
     },
     TBlocsZyv::Configuration, TParametresConfiguration::idSetAfficherSequences},
    {"discipline du professeur affichee",
     [](const TBlocsZyv& S, TypeAutresBlocs&) {
       S.Configuration_()->SetDisciplineProfesseurAffichee(!S.Configuration_()->DisciplineProfesseurAffichee());
     },
     [](const TBlocsZyv& S, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Configuration_()->DisciplineProfesseurAffichee() == S.Configuration_()->DisciplineProfesseurAffichee();
     },
     TBlocsZyv::Configuration, TParametresConfiguration::idSetDisciplineProfesseurAffichee},
    {"commentaire de la base",
     [](const TBlocsZyv& S, TypeAutresBlocs&) { S.Configuration_()->SetCommentaireBase("ancienne grille"); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Configuration_()->CommentaireBase() == "ancienne grille";
     },
     TBlocsZyv::Configuration, TParametresConfiguration::idSetCommentaireBase},
    {"date de la derniere mise a jour des SMS",
     [](const TBlocsZyv& S, TypeAutresBlocs&) { S.Proprietes_()->SetDateMAJSMS(EncoderDate(2024, 3, 5)); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       // The date is whole, without a time of day, so an exact comparison is enough.
       return D.Proprietes_()->DateMAJSMS() == EncoderDate(2024, 3, 5);
     },
     TBlocsZyv::Proprietes, TParametresProprietes::idSetDateMAJSMS},
    {"fichier racine de la publication HTML",
     [](const TBlocsZyv& S, TypeAutresBlocs&) { S.Proprietes_()->SetFichierRacineHTML("accueil.htm"); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Proprietes_()->FichierRacineHTML() == "accueil.htm";
     },
     TBlocsZyv::Proprietes, TParametresProprietes::idSetFichierRacineHTML},
    {"libelle de la semaine A",
     [](const TBlocsZyv& S, TypeAutresBlocs&) { S.Libelle_()->SetLibelleSemaineA("Impaire"); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Libelle_()->LibelleSemaineA() == "Impaire";
     },
     TBlocsZyv::Libelle, TParametresLibelle::idSetLibelleSemaineA},
    {"libelle de la semaine B", [](const TBlocsZyv& S, TypeAutresBlocs&) { S.Libelle_()->SetLibelleSemaineB("Paire"); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv& D, const TypeAutresBlocs&) {
       return D.Libelle_()->LibelleSemaineB() == "Paire";
     },
     TBlocsZyv::Libelle, TParametresLibelle::idSetLibelleSemaineB},
    {"quotite par defaut des professeurs",
     [](const TBlocsZyv&, TypeAutresBlocs& R) { R.Ressources->SetValeurQuotiteProfesseurParDefaut(0.5); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv&, const TypeAutresBlocs& R) {
       // 0.5 is exact in binary, as are the 40.5 and 2.25 of the rows below, so == needs no
       // tolerance. Keep such values when changing these rows: 0.1 could fail on rounding alone.
       return R.Ressources->ValeurQuotiteProfesseurParDefaut() == 0.5;
     },
     TBlocsZyv::Nombre, TParametresRessources::idSetValeurQuotiteProfesseurParDefaut},
    {"services sans discipline affectes",
     [](const TBlocsZyv&, TypeAutresBlocs& R) { R.Previsionnel->SetAffecterServicesSansDiscipline(true); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv&, const TypeAutresBlocs& R) {
       return R.Previsionnel->AffecterServicesSansDiscipline();
     },
     TBlocsZyv::Nombre, TParametresPrevisionnel::idSetAffecterServicesSansDiscipline},
    {"indisponibilites dans la repartition",
     [](const TBlocsZyv&, TypeAutresBlocs& R) { R.Previsionnel->SetTenirCompteIndisposRepartition(false); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv&, const TypeAutresBlocs& R) {
       // Reversed on purpose: the row sets the flag to false, so it needs a destination where it
       // is true at the start.
       return !R.Previsionnel->TenirCompteIndisposRepartition();
     },
     TBlocsZyv::Nombre, TParametresPrevisionnel::idSetTenirCompteIndisposRepartition},
    {"dotation horaire totale", [](const TBlocsZyv&, TypeAutresBlocs& R) { R.Previsionnel->SetTotalDGH(40.5); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv&, const TypeAutresBlocs& R) {
       return R.Previsionnel->ValeurTotalDGH() == 40.5;
     },
     TBlocsZyv::Nombre, TParametresPrevisionnel::idSetTotalDGH},
    {"heures supplementaires totales", [](const TBlocsZyv&, TypeAutresBlocs& R) { R.Previsionnel->SetTotalHS(2.25); },
     [](const TBlocsZyv&, const TypeAutresBlocs&, const TBlocsZyv&, const TypeAutresBlocs& R) {
       return R.Previsionnel->ValeurTotalHS() == 2.25;
     },
     TBlocsZyv::Nombre, TParametresPrevisionnel::idSetTotalHS},
};

TEST(ConvertirParametresBase, LesBlocsCopiesArriventParLeursSetters) {
  for (const TypeCasBlocCopie& c : CasBlocsCopies) {
    SCOPED_TRACE(c.Nom);
    // New blocks for each row, so a change or a command of one row can't make the next one pass.
    TBlocsZyv source(false), dest;
    TypeAutresBlocs rs, rd;
    // One spy serves both of the other blocks, so the check on the command sees whatever either of
    // them sent.
    UniqueObjet<TPersistanceEspion> espionAutres(Creer<TPersistanceEspion>());
    rd.Ressources->SetPersistanceParametresBase(espionAutres.get());
    rd.Previsionnel->SetPersistanceParametresBase(espionAutres.get());
    c.Changer(source, rs);
    // If the reading is already true here, the row would pass without any conversion. It is an
    // ASSERT, so the whole test ends at the first such row.
    ASSERT_FALSE(c.Arrive(source, rs, dest, rd)) << "the row must change a field";
    // BlocsDe gives the first four blocks; the rest are set below, always on both sides, so each
    // row converts the full set and not only the block it changes.
    TypeBlocsConversion s = BlocsDe(source), d = BlocsDe(dest);
    s.Statistiques = source.Statistiques_();
    d.Statistiques = dest.Statistiques_();
    s.Libelle = source.Libelle_();
    d.Libelle = dest.Libelle_();
    s.GEP = source.GEP_();
    d.GEP = dest.GEP_();
    s.Configuration = source.Configuration_();
    d.Configuration = dest.Configuration_();
    s.Ressources = rs.Ressources.get();
    d.Ressources = rd.Ressources.get();
    s.Previsionnel = rs.Previsionnel.get();
    d.Previsionnel = rd.Previsionnel.get();
    s.Calculateur = source.Calculateur_();
    d.Calculateur = dest.Calculateur_();
    EXPECT_TRUE(ConvertirParametresBase(s, d, 0));
    EXPECT_TRUE(c.Arrive(source, rs, dest, rd));
    // The value alone could have been written straight into the block; the command shows that it
    // went through the setter. Nombre is tested first because Espions has no entry for the other
    // blocks.
    EXPECT_TRUE(AEnvoye(c.Bloc == TBlocsZyv::Nombre ? *espionAutres : *dest.Espions[c.Bloc], c.Commande));
    // The spy is declared after rd and so destroyed first, hence the blocks let go of it before
    // the end of the row.
    rd.Ressources->SetPersistanceParametresBase(nullptr);
    rd.Previsionnel->SetPersistanceParametresBase(nullptr);
  }
}

TEST(ConvertirParametresBase, LesLibellesDExtractionCopies) {
  TBlocsZyv source(false), dest(false);
  // The two families of labels, the product's and the user's, are separate fields, so each gets
  // its own change, at a different rank.
  source.Libelle_()->SetLibelleExtraction(2, "Option");
  source.Libelle_()->SetLibelleExtractionUtilisateur(0, "Atelier");
  // Only the label block is given. The conversion must accept a set with the other blocks absent
  // and still return true.
  TypeBlocsConversion s{}, d{};
  s.Libelle = source.Libelle_();
  d.Libelle = dest.Libelle_();
  EXPECT_TRUE(ConvertirParametresBase(s, d, 0));
  EXPECT_EQ(dest.Libelle_()->ChampLibellesExtraction(), source.Libelle_()->ChampLibellesExtraction());
  // A literal check beside the comparison above: two blocks that both ignored the setter would
  // also be equal.
  EXPECT_EQ(dest.Libelle_()->ChampLibellesExtractionUtilisateur()[0], "Atelier");
}

// The version of the destination is the running program's, whatever the source's.
TEST(ConvertirParametresBase, LaVersionEstCelleDuProgramme) {
  // Three distinct roles: the program is at 7.1 and both blocks start at 5.3. Neither a copy of
  // the source nor an untouched destination could give 7.1.
  const TypeVersion programme = Version("FIXTURE", 7, 1);
  // Has to exist before the conversion, which takes the version from the registered application,
  // and stays registered until the end of the test.
  ApplicationEnregistree application(programme);
  TBlocsZyv source(false), dest(false);
  const TypeVersion ancienne = Version("FIXTURE", 5, 3);
  source.Proprietes_()->SetParametreVersion(ancienne);
  dest.Proprietes_()->SetParametreVersion(ancienne);
  TypeBlocsConversion s{}, d{};
  s.Proprietes = source.Proprietes_();
  d.Proprietes = dest.Proprietes_();
  EXPECT_TRUE(ConvertirParametresBase(s, d, 0));
  EXPECT_TRUE(dest.Proprietes_()->Version() == programme);
}

// The hour labels on the new day. Source: 8 one-hour sequences of 2 places, starts from 08:00 every 30
// minutes (ends 30 minutes later). A check names a position, a destination place and its minutes.
struct TypeLibelleAttendu {
  TypePositionPlage Position;
  uint32_t Place;
  // Counted from midnight: 480 is 08:00 and 960 is 16:00.
  int32_t Minutes;
};

struct CasLibellesHoraires {
  const char* Nom;
  uint32_t SequencesDest;
  // Sequences added at the start of the day, negative when removed. A change in SequencesDest that
  // K doesn't account for happens at the end of the day.
  int32_t K;
  std::vector<TypeLibelleAttendu> Attendus;
};

// Starts from the defaults and changes one field, so the source and the destination differ only by
// the length of the day.
void DefinirSequences(TBlocsZyv& ABlocs, uint32_t ASequences) {
  TypeParametresGrilleNouvelleBase p;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(p);
  p.SequencesParJour = ASequences;
  ABlocs.Grille->InitialiserParametresGrille(p);
}

// A TDateTime counts in days, 1440 minutes each. Rounding matters: a sum of fractions such as 8/24
// can fall just under 480 minutes, and a plain cast would give 479.
int32_t Minutes(TDateTime AHeure) { return static_cast<int32_t>(std::llround(AHeure * 1440.0)); }

constexpr auto HD = TypePositionPlage::H_Debut;
constexpr auto HF = TypePositionPlage::H_Fin;

// Source start n is at 480 + 30n and end n is 30 minutes later. With a sequence added in front,
// start 2 is the source's start 0, 480, and start 0 is that hour less 60, 420. Two more sequences
// at the end continue from the source's last hours: start 18 is 960 + 60 = 1020. With a sequence
// removed in front, start 0 is the source's start 2, 540. A day of n places also has a start n,
// the end of the day: 16 gives 960.
const CasLibellesHoraires CasLibelles[] = {
    {"memes grilles", 8, 0, {{HD, 0, 480}, {HD, 16, 960}, {HF, 15, 960}, {HD, 7, 690}}},
    {"une sequence ajoutee au debut",
     9,
     1,
     // The two added places take the first kept ones' hours an hour earlier.
     {{HD, 2, 480}, {HD, 0, 420}, {HD, 1, 450}, {HF, 0, 450}, {HF, 1, 480}, {HD, 18, 960}}},
    {"deux sequences de plus en fin de journee",
     10,
     0,
     // After S's day, the hours go on by the sequence.
     {{HD, 15, 930}, {HD, 16, 960}, {HD, 17, 990}, {HD, 18, 1020}, {HD, 20, 1080}, {HF, 19, 1080}}},
    {"une sequence retiree au debut", 7, -1, {{HD, 0, 540}, {HF, 13, 960}, {HD, 14, 960}}},
    {"une sequence de moins en fin de journee", 7, 0, {{HD, 0, 480}, {HD, 14, 900}, {HF, 13, 900}}},
};

TEST(ConvertirParametresBase, LesLibellesHorairesSurLaNouvelleJournee) {
  for (const CasLibellesHoraires& c : CasLibelles) {
    SCOPED_TRACE(c.Nom);
    TBlocsZyv source(false), dest;
    DefinirSequences(source, 8);
    // The source's hours run from 08:00, and the destination's below from 13:00. A label the
    // conversion missed would keep an afternoon hour and could not pass for a converted one.
    source.Libelle_()->SetRemplirLibelleHeures(0, HD, false, false, 8.0 / 24.0);
    DefinirSequences(dest, c.SequencesDest);
    dest.Libelle_()->SetRemplirLibelleHeures(0, HD, false, false, 13.0 / 24.0);
    // Preparing the destination already sent label commands. Without forgetting them, the two
    // checks on the spy would pass even if the conversion sent nothing.
    dest.OublierCommandes();
    TypeBlocsConversion s{}, d{};
    s.Grille = source.Grille.get();
    d.Grille = dest.Grille.get();
    s.Libelle = source.Libelle_();
    d.Libelle = dest.Libelle_();
    EXPECT_TRUE(ConvertirParametresBase(s, d, c.K));
    // Only chosen places are checked: the ends of the day, and both sides of where the added or
    // removed sequences begin.
    for (const TypeLibelleAttendu& a : c.Attendus)
      EXPECT_EQ(Minutes(dest.Libelle_()->HeureLibelle(a.Position, a.Place)), a.Minutes)
          << (a.Position == HD ? "debut " : "fin ") << a.Place;
    // Each change went through the block's setters.
    EXPECT_TRUE(AEnvoye(*dest.Espions[TBlocsZyv::Libelle], TParametresLibelle::idReinitialiserLibellesHoraires));
    EXPECT_TRUE(AEnvoye(*dest.Espions[TBlocsZyv::Libelle], TParametresLibelle::idSetHeureLibelleHoraire));
  }
}

// The same grids: a label's own text and where it shows are copied with it.
TEST(ConvertirParametresBase, LesLibellesHorairesGardentTexteEtAffichage) {
  TBlocsZyv source(false), dest(false);
  source.Libelle_()->SetStrHeureLibelleHoraire(HD, 3, "Recre");
  // The display is set to the opposite of its current value, so it differs from the destination's,
  // built the same way, whatever the default is.
  source.Libelle_()->SetAffichageHeureLibelleHoraire(
      HF, 4, TypeSortie::Imprimante, !source.Libelle_()->AffichageHeureLibelle(HF, 4, TypeSortie::Imprimante));
  source.Libelle_()->SetStrSequence(1, "M2");
  // Set for the screen only, while the label above was changed for the printer: the two outputs
  // are stored apart and both have to be copied.
  source.Libelle_()->SetAffichageSequence(1, TypeSortie::Ecran, false);
  TypeBlocsConversion s{}, d{};
  s.Grille = source.Grille.get();
  d.Grille = dest.Grille.get();
  s.Libelle = source.Libelle_();
  d.Libelle = dest.Libelle_();
  EXPECT_TRUE(ConvertirParametresBase(s, d, 0));
  // Compares all the hour labels at once, including those left alone; the literal checks after it
  // make sure that the changes above really took effect on the source.
  EXPECT_EQ(dest.Libelle_()->LibellesHoraires(), source.Libelle_()->LibellesHoraires());
  EXPECT_EQ(dest.Libelle_()->StrHeureLibelle(HD, 3), "Recre");
  EXPECT_EQ(dest.Libelle_()->StrSequence(1), "M2");
  EXPECT_FALSE(dest.Libelle_()->AffichageSequence(1, TypeSortie::Ecran));
}

}  // namespace
