// The options of a merge by the contexts the conformity pass set (no window for a plain merge, the
// absence box alone for changed courses, the merge refused until the courses are added when the years
// differ, the period lists of a merge into a period with their closed period), the candidate sessions
// (one ending a day after the destination's year is not offered), the same questions answered by the
// headless merge's command line (each answer taken as the window's control takes it, a question without
// its answer or an answer the window refuses stopping the merge), and the report: its rows and columns
// in a merge and a conversion, the signed sequence counts, the red cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/tableau_indices.h"
#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_produit.h"
#include "exchange/merge/fusion_serveur_programme.h"
#include "exchange/merge/options_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "exchange/merge/rapport_fusion.h"
#include "kernel/liste_net_bases.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_domaines.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;
using test::TEcoleEssai;

TNetBase* Net(const TBaseZyvCourante& ABase) { return ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr); }

std::vector<uint32_t> Contenu(const TypeTableauIndices& ATableau) {
  std::vector<uint32_t> v;
  for (uint32_t k = 1; k <= ATableau.NombreElements; ++k) v.push_back(ATableau.Table[k - 1]);
  return v;
}

// Two schools of the same year; the source holds a council session inside the destination's year and
// one ending a day after its last week, and a meeting session inside it.
struct DeuxEcoles {
  TBaseZyvCourante SourceBase, DestBase;
  TEcoleEssai Source{SourceBase}, Dest{DestBase};
  uint32_t SessionDedans = 0, SessionApres = 0, Rencontre = 0;
  UniqueObjet<TFusionBasesZYV> Fusion;
  TypeParametreZYVFusion Options;

  DeuxEcoles() {
    const TDateTime fin = DestBase->FParametresAnnee->DateFinDerniereSemaine();
    const TDateTime debut = DestBase->FParametresAnnee->DateDebutPremiereSemaine();
    SessionDedans = SourceBase.Article(*SourceBase->FSessionConseil, [&](TypeSessionConseil& s) {
      s.Libelle = "Trimestre 1";
      s.DateDebut = debut + 70;
      s.DateFin = debut + 74;
    });
    SessionApres = SourceBase.Article(*SourceBase->FSessionConseil, [&](TypeSessionConseil& s) {
      s.Libelle = "Fin";
      s.DateDebut = fin - 3;
      s.DateFin = fin + 1;
    });
    Rencontre = SourceBase.Article(*SourceBase->FSessionRencontre, [&](TypeSessionRencontre& s) {
      s.Libelle = "Parents";
      s.Jour = debut + 30;
    });
    Fusion.reset(Creer<TFusionBasesZYV>(Net(SourceBase), Net(DestBase)));
    InitialiserParametreZYVFusion(Options);
  }
  ~DeuxEcoles() { LibererListesParametreZYVFusion(Options); }
};

TEST(OptionsFusion, SansFenetreDansLeCasNormal) {
  DeuxEcoles e;
  bool fenetre = false;
  EXPECT_TRUE(ChoisirOptionsFusion(*e.Fusion, e.Options, [&](TVueChoixOptionsFusion&) { return fenetre = true; }));
  EXPECT_FALSE(fenetre);
  EXPECT_EQ(e.Options.NumeroCalendrierFusion, 0u);
  EXPECT_TRUE(e.Options.DomaineFusion == TypeDomaine::DomainePlein());
  EXPECT_TRUE(e.Options.AvecAbsences);
  EXPECT_EQ(Contenu(e.Options.TableauSessionsConseils), std::vector<uint32_t>{e.SessionDedans});
  EXPECT_EQ(Contenu(e.Options.TableauSessionsRencontres), std::vector<uint32_t>{e.Rencontre});
}

// The absence box alone; the answer as the box was left, a cancel stopping the merge.
TEST(OptionsFusion, AmenagementsSeulementLaBoiteDesAbsences) {
  struct Cas {
    bool Coche, Ok;
  };
  for (const Cas cas : {Cas{false, true}, Cas{true, true}, Cas{true, false}}) {
    DeuxEcoles e;
    e.Options.ContextesFusion.Inclure(cfAmenagements);
    bool vue = false;
    const bool reponse = ChoisirOptionsFusion(*e.Fusion, e.Options, [&](TVueChoixOptionsFusion& V) {
      vue = true;
      EXPECT_TRUE(V.PanelAbsenceVisible());
      EXPECT_TRUE(V.PanelAutresDonneesVisible());
      EXPECT_FALSE(V.PanelChoixPeriodeVisible());
      EXPECT_FALSE(V.PanelDateIncompatiblesVisible());
      EXPECT_FALSE(V.PanelListesSessionsVisible());
      EXPECT_FALSE(V.PanelEtablissementVisible());
      EXPECT_STREQ(V.CleTexteAbsences(), "FicChoixOptionsFusionAbs");
      EXPECT_TRUE(V.BtnFusionnerActif());
      EXPECT_FALSE(V.ChoixAbsences());
      V.CliquerAbsences(cas.Coche);
      return cas.Ok;
    });
    EXPECT_TRUE(vue);
    EXPECT_EQ(reponse, cas.Ok);
    // The other answers keep those of a plain merge.
    EXPECT_TRUE(e.Options.DomaineFusion == TypeDomaine::DomainePlein());
    EXPECT_EQ(Contenu(e.Options.TableauSessionsConseils), std::vector<uint32_t>{e.SessionDedans});
    if (cas.Ok) {
      EXPECT_EQ(e.Options.AvecAbsences, cas.Coche);
    }
  }
}

TEST(OptionsFusion, DatesIncompatiblesRefuseeJusquAAjouterLesCours) {
  DeuxEcoles e;
  e.Options.ContextesFusion = TypeContextesFusion();
  e.Options.ContextesFusion.Inclure(cfAvecDatesIncompatibles);
  EXPECT_TRUE(ChoisirOptionsFusion(*e.Fusion, e.Options, [&](TVueChoixOptionsFusion& V) {
    EXPECT_TRUE(V.PanelDateIncompatiblesVisible());
    EXPECT_FALSE(V.PanelChoixPeriodeVisible());
    EXPECT_FALSE(V.PanelAbsenceVisible());
    EXPECT_TRUE(V.PanelListesSessionsVisible());
    EXPECT_STREQ(V.CleTexteAbsences(), "FicChoixOptionsFusionAbsDansLAnnee");
    EXPECT_FALSE(V.BtnFusionnerActif());
    V.CliquerAjouterCours(true);
    EXPECT_TRUE(V.BtnFusionnerActif());
    V.CliquerAjouterCours(false);
    EXPECT_FALSE(V.BtnFusionnerActif());
    V.CliquerAjouterCours(true);
    // The session ending after the year is not offered; the header chooses all, then none.
    EXPECT_EQ(V.Candidats(TypeListeSessions::Conseils).size(), 1u);
    EXPECT_FALSE(V.BoiteSessions(TypeListeSessions::Conseils));
    V.CliquerEnteteSessions(TypeListeSessions::Conseils);
    EXPECT_TRUE(V.BoiteSessions(TypeListeSessions::Conseils));
    EXPECT_TRUE(V.ToutesChoisies(TypeListeSessions::Conseils));
    V.CliquerBoiteSessions(TypeListeSessions::Rencontres, true);
    EXPECT_TRUE(V.SessionChoisie(TypeListeSessions::Rencontres, 0));
    V.CliquerSession(TypeListeSessions::Rencontres, 0);
    EXPECT_FALSE(V.BoiteSessions(TypeListeSessions::Rencontres));
    return true;
  }));
  EXPECT_EQ(Contenu(e.Options.TableauSessionsConseils), std::vector<uint32_t>{e.SessionDedans});
  EXPECT_EQ(Contenu(e.Options.TableauSessionsRencontres), std::vector<uint32_t>{});
  EXPECT_TRUE(e.Options.DomaineFusion == TypeDomaine::DomainePlein());
}

TEST(OptionsFusion, DansUnePeriodeLesListesDesCalendriers) {
  const THookTexteTraduit precedent = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
  DeuxEcoles e;
  // T2 of the destination's terms is closed.
  TypePeriodeCalendrier t2 = e.DestBase->FPeriodeCalendrier->Get(e.Dest.Periodes1[1]);
  t2.EstCloturee = true;
  e.DestBase->FPeriodeCalendrier->ModifierArticle(e.Dest.Periodes1[1], t2);
  e.DestBase->FRequetesDomaines->MettreAJourDomainesClotures();
  e.Options.ContextesFusion = TypeContextesFusion();
  e.Options.ContextesFusion.Inclure(cfDansPeriode);
  EXPECT_TRUE(ChoisirOptionsFusion(*e.Fusion, e.Options, [&](TVueChoixOptionsFusion& V) {
    EXPECT_TRUE(V.PanelChoixPeriodeVisible());
    EXPECT_TRUE(V.ListePeriodes2Visible());
    EXPECT_FALSE(V.PanelListesSessionsVisible());
    EXPECT_FALSE(V.BtnFusionnerActif());
    EXPECT_EQ(V.Periodes(0).Lignes.size(), 3u);
    EXPECT_EQ(V.Periodes(0).Entete, "FicCreateCalendrier Trimestres");
    EXPECT_EQ(V.Periodes(0).Bulles[0].substr(0, 4), "T1 (");
    // The closed period and the header of its calendar choose nothing.
    V.CliquerPeriode(0, 1);
    V.CliquerEntetePeriodes(0);
    EXPECT_FALSE(V.BtnFusionnerActif());
    // The header of the semesters chooses the whole year of that calendar.
    V.CliquerEntetePeriodes(1);
    EXPECT_TRUE(V.BtnFusionnerActif());
    EXPECT_TRUE(V.EntetePeriodesCochee(1));
    EXPECT_FALSE(V.EntetePeriodesCochee(0));
    V.CliquerPeriode(0, 2);
    EXPECT_TRUE(V.PeriodeCochee(0, 2));
    EXPECT_FALSE(V.EntetePeriodesCochee(1));
    return true;
  }));
  EXPECT_EQ(e.Options.NumeroCalendrierFusion, e.Dest.Calendrier1);
  EXPECT_TRUE(e.Options.DomaineFusion == test::SemainesEssai(29, 44));
  EXPECT_EQ(e.Options.TableauSessionsConseils.NombreElements, 0u);
  EXPECT_EQ(e.Options.TableauSessionsRencontres.NombreElements, 0u);
  InstallerHookTexteTraduit(precedent);
}

// The establishment button opens the list on the code chosen; the record validated gives its code; a
// cancel, or a code no record has, changes nothing.
TEST(OptionsFusion, LeBoutonDeLEtablissementEtSaListe) {
  TypeContextesFusion f;
  f.Inclure(cfChoixEtablissement);
  TVueChoixOptionsFusion vue(f, {}, {}, {});
  vue.SetEtablissements({{4, "0750001A", "Lycée Nord"}, {9, "0750002B", "Collège Sud"}});
  vue.SetNumeroRNE("0750001A");
  EXPECT_TRUE(vue.PanelEtablissementVisible());
  EXPECT_EQ(vue.LibelleEtablissement(), "Lycée Nord - 0750001A");
  EXPECT_FALSE(vue.ChoisirEtablissement([](TVueListeEtablissement& L) {
    EXPECT_EQ(L.LigneSelectionnee(), 0);
    L.Selectionner(1);
    return false;
  }));
  EXPECT_EQ(vue.NumeroRNE(), "0750001A");
  EXPECT_TRUE(vue.ChoisirEtablissement([](TVueListeEtablissement& L) {
    EXPECT_TRUE(L.BtnValiderActif());
    L.Selectionner(1);
    return true;
  }));
  EXPECT_EQ(vue.NumeroRNE(), "0750002B");
  vue.SetNumeroRNE("9999999Z");
  bool ouverte = false;
  EXPECT_FALSE(vue.ChoisirEtablissement([&](TVueListeEtablissement&) { return ouverte = true; }));
  EXPECT_FALSE(ouverte);
  TVueListeEtablissement sansChoix({{4, "0750001A", "Lycée Nord"}}, 0);
  EXPECT_FALSE(sansChoix.BtnValiderActif());
  EXPECT_EQ(sansChoix.NumeroChoisi(), 0u);
}

// --- the headless merge's answers ----------------------------------------------------------------------------

// The answers of the command line read: a flag, yes or no, a row or the header, rows in any order and
// twice; a switch that is not an answer, a value that does not read, an answer twice refused.
TEST(ReponsesFusion, LectureDesOptions) {
  TypeReponsesFusion r;
  std::string message;
  ASSERT_TRUE(LireReponsesFusion({"--ajouter-cours", "--absences", "non", "--periode-calendrier2", "annee",
                                  "--conseils", "3,1,3", "--rencontres", "toutes", "--etablissement", "0750002B"},
                                 r, message))
      << message;
  EXPECT_TRUE(r.AjouterCours);
  EXPECT_EQ(r.Absences, std::optional<bool>(false));
  EXPECT_FALSE(r.PeriodeCalendrier[0]);
  EXPECT_EQ(r.PeriodeCalendrier[1], std::optional<size_t>(0));
  EXPECT_EQ(r.Conseils->Lignes, (std::vector<size_t>{1, 3}));
  EXPECT_FALSE(r.Conseils->Toutes);
  EXPECT_TRUE(r.Rencontres->Toutes);
  EXPECT_EQ(r.Etablissement, std::optional<std::string>("0750002B"));
  struct Cas {
    std::vector<std::string> Options;
    const char* Raison;
  };
  for (const Cas& cas :
       {Cas{{"--absences", "peut-etre"}, "attend oui ou non"},
        Cas{{"--periode-calendrier1", "0"}, "attend annee ou un numéro de ligne"},
        Cas{{"--conseils", "1,,2"}, "numéros de lignes"}, Cas{{"--rencontres", "2x"}, "numéros"},
        Cas{{"--absences"}, "attend une valeur"}, Cas{{"--ajouter-cours", "--ajouter-cours"}, "donnée deux fois"},
        Cas{{"--supprimer-cours"}, "n'est pas une réponse"}}) {
    TypeReponsesFusion refusees;
    message.clear();
    EXPECT_FALSE(LireReponsesFusion(cas.Options, refusees, message)) << cas.Options[0];
    EXPECT_NE(message.find(cas.Raison), std::string::npos) << message;
  }
}

// The window's questions answered by the command line, context by context: the answer given taken as
// the window's control takes it, a question without its answer or an answer the window would not take
// stopping the merge with every question named.
TEST(ReponsesFusion, LesQuestionsDeLaFenetreSansFenetre) {
  const THookTexteTraduit precedent = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
  struct Cas {
    const char* Nom;
    TypeContexteFusion Contexte;
    std::vector<std::string> Reponses;
    bool Ok;
    // What the reason holds, or what the record then holds.
    std::vector<std::string> Raison;
    void (*Verifier)(const DeuxEcoles& E);
  };
  const auto aucun = [](const DeuxEcoles&) {};
  const Cas cas[] = {
      {"normal sans question", cfNormal, {}, true, {}, aucun},
      {"normal, une reponse inutile",
       cfNormal,
       {"--absences", "non"},
       true,
       {},
       [](const DeuxEcoles& E) { EXPECT_TRUE(E.Options.AvecAbsences); }},
      {"amenagements sans reponse", cfAmenagements, {}, false, {"question sans réponse", "--absences oui|non"}, aucun},
      {"amenagements sans les absences",
       cfAmenagements,
       {"--absences", "non"},
       true,
       {},
       [](const DeuxEcoles& E) { EXPECT_FALSE(E.Options.AvecAbsences); }},
      {"dates sans reponse",
       cfAvecDatesIncompatibles,
       {},
       false,
       {"--ajouter-cours", "--conseils tous|aucun|<lignes>", "parmi : 1 ", "--rencontres"},
       aucun},
      {"dates, les cours ajoutes sans les sessions",
       cfAvecDatesIncompatibles,
       {"--conseils", "aucun", "--rencontres", "1"},
       false,
       {"--ajouter-cours"},
       aucun},
      {"dates, les cours ajoutes",
       cfAvecDatesIncompatibles,
       {"--ajouter-cours", "--conseils", "tous", "--rencontres", "aucun"},
       true,
       {},
       [](const DeuxEcoles& E) {
         EXPECT_EQ(Contenu(E.Options.TableauSessionsConseils), std::vector<uint32_t>{E.SessionDedans});
         EXPECT_EQ(Contenu(E.Options.TableauSessionsRencontres), std::vector<uint32_t>{});
         EXPECT_TRUE(E.Options.DomaineFusion == TypeDomaine::DomainePlein());
       }},
      {"dates, une ligne de trop",
       cfAvecDatesIncompatibles,
       {"--ajouter-cours", "--conseils", "2", "--rencontres", "1"},
       false,
       {"réponse refusée", "--conseils 2 : la liste n'a que 1 ligne(s)"},
       aucun},
      {"periode sans reponse",
       cfDansPeriode,
       {},
       false,
       {"--periode-calendrier1 annee|<ligne> ou --periode-calendrier2", "2 T2 (clôturée)",
        "annee (FicCreateCalendrier"},
       aucun},
      {"periode cloturee", cfDansPeriode, {"--periode-calendrier1", "2"}, false, {"la période T2 est clôturée"}, aucun},
      {"annee d'un calendrier a cloture",
       cfDansPeriode,
       {"--periode-calendrier1", "annee"},
       false,
       {"une période de ce calendrier est clôturée"},
       aucun},
      {"periode hors de la liste",
       cfDansPeriode,
       {"--periode-calendrier1", "4"},
       false,
       {"la liste n'a que 3 ligne(s)"},
       aucun},
      {"deux periodes",
       cfDansPeriode,
       {"--periode-calendrier1", "3", "--periode-calendrier2", "annee"},
       false,
       {"une seule période"},
       aucun},
      {"une periode",
       cfDansPeriode,
       {"--periode-calendrier1", "3"},
       true,
       {},
       [](const DeuxEcoles& E) {
         EXPECT_EQ(E.Options.NumeroCalendrierFusion, E.Dest.Calendrier1);
         EXPECT_TRUE(E.Options.DomaineFusion == test::SemainesEssai(29, 44));
       }},
      {"l'annee des semestres",
       cfDansPeriode,
       {"--periode-calendrier2", "annee"},
       true,
       {},
       [](const DeuxEcoles& E) {
         EXPECT_EQ(E.Options.NumeroCalendrierFusion, E.Dest.Calendrier2);
         EXPECT_TRUE(E.Options.DomaineFusion == TypeDomaine::DomainePlein());
       }},
  };
  for (const Cas& c : cas) {
    DeuxEcoles e;
    TypePeriodeCalendrier t2 = e.DestBase->FPeriodeCalendrier->Get(e.Dest.Periodes1[1]);
    t2.EstCloturee = true;
    e.DestBase->FPeriodeCalendrier->ModifierArticle(e.Dest.Periodes1[1], t2);
    e.DestBase->FRequetesDomaines->MettreAJourDomainesClotures();
    e.Options.ContextesFusion = TypeContextesFusion();
    e.Options.ContextesFusion.Inclure(c.Contexte);
    TypeReponsesFusion reponses;
    std::string message;
    ASSERT_TRUE(LireReponsesFusion(c.Reponses, reponses, message)) << c.Nom << ": " << message;
    const bool ok = ChoisirOptionsFusion(
        *e.Fusion, e.Options, [&](TVueChoixOptionsFusion& V) { return RepondreOptionsFusion(V, reponses, message); });
    EXPECT_EQ(ok, c.Ok) << c.Nom << ": " << message;
    for (const std::string& morceau : c.Raison)
      EXPECT_NE(message.find(morceau), std::string::npos) << c.Nom << ": " << message;
    if (ok) c.Verifier(e);
  }
  InstallerHookTexteTraduit(precedent);
}

// The establishment: the code given validated in the list the button opens; without it the question names
// the codes of the list; a code the list lacks refused.
TEST(ReponsesFusion, LEtablissementParSonCode) {
  struct Cas {
    std::vector<std::string> Reponses;
    bool Ok;
    std::string Attendu;  // the code then chosen, or what the reason holds
  };
  for (const Cas& cas :
       {Cas{{"--etablissement", "0750002B"}, true, "0750002B"}, Cas{{"--etablissement", "0750001A"}, true, "0750001A"},
        Cas{{},
            false,
            "--etablissement <code> (l'établissement de la base que devient celui de la "
            "source) parmi : 0750001A Lycée Nord, 0750002B Collège Sud"},
        Cas{{"--etablissement", "9999999Z"}, false, "9999999Z : aucun établissement"}}) {
    TypeContextesFusion f;
    f.Inclure(cfNormal);
    f.Inclure(cfChoixEtablissement);
    TVueChoixOptionsFusion vue(f, {}, {}, {});
    vue.SetEtablissements({{4, "0750001A", "Lycée Nord"}, {9, "0750002B", "Collège Sud"}});
    vue.SetNumeroRNE("0750001A");
    TypeReponsesFusion reponses;
    std::string message;
    ASSERT_TRUE(LireReponsesFusion(cas.Reponses, reponses, message)) << message;
    EXPECT_EQ(RepondreOptionsFusion(vue, reponses, message), cas.Ok) << message;
    if (cas.Ok) {
      EXPECT_EQ(vue.NumeroRNE(), cas.Attendu);
    } else {
      EXPECT_NE(message.find(cas.Attendu), std::string::npos) << message;
    }
  }
}

// --- the report ---------------------------------------------------------------------------------------------

TEST(RapportFusion, LignesEtColonnesDUneFusionEtDUneConversion) {
  struct Cas {
    bool Conversion, Eleves;
    size_t Lignes, Colonnes;
    TypeRubriqueFusion Premiere;
  };
  for (const Cas cas :
       {Cas{false, true, 17, 4, rfMatiere}, Cas{false, false, 16, 4, rfMatiere}, Cas{true, true, 7, 3, rfCours}}) {
    DeuxEcoles e;
    BlocParametresDeClasse<TParametresConfiguration>(e.DestBase.operator->())->SetGestionParEleves(cas.Eleves);
    TRapportFusion rapport(*Net(e.DestBase), *Net(e.SourceBase), e.Options, cas.Conversion);
    EXPECT_EQ(rapport.Rubriques().size(), cas.Lignes);
    EXPECT_EQ(rapport.Colonnes().size(), cas.Colonnes);
    EXPECT_EQ(rapport.Rubriques().front(), cas.Premiere);
    EXPECT_EQ(rapport.Rubriques().back(), rfRencontreEchec);
  }
}

TEST(RapportFusion, NombresSignes) {
  EXPECT_EQ(NombreSigneRapport(-1), "- 1");
  EXPECT_EQ(NombreSigneRapport(0), "0");
  EXPECT_EQ(NombreSigneRapport(2), "+ 2");
}

TEST(RapportFusion, ComptesEtCellulesRouges) {
  DeuxEcoles e;
  const THookTexteTraduit precedent = InstallerHookTexteTraduit([](const std::string& ACle) {
    return ACle == "FicRapportFusionNbreSequences" ? std::string("%s (%s / %s)") : ACle;
  });
  // A conversion that adds a sequence at the end of the day and removes one at its start.
  e.Options.NbSequencesDebut = -1;
  TRapportFusion rapport(*Net(e.DestBase), *Net(e.SourceBase), e.Options, false);
  const std::vector<TypeRubriqueFusion>& rubriques = rapport.Rubriques();
  // The header first.
  const size_t cours =
      1 + static_cast<size_t>(std::find(rubriques.begin(), rubriques.end(), rfCours) - rubriques.begin());
  const size_t salles =
      1 + static_cast<size_t>(std::find(rubriques.begin(), rubriques.end(), rfSalle) - rubriques.begin());
  EXPECT_EQ(rapport.Cellule(0, 0), "FicRapportFusionNombreDonnees");
  EXPECT_EQ(rapport.Cellule(cours, 0), "FicRapportFusionCours");
  EXPECT_EQ(rapport.Cellule(cours + 1, 0), "     FicRapportFusionDontEnEchec");
  EXPECT_EQ(rapport.Alignement(cours + 1, 0), TypeAlignementRapport::Droite);
  EXPECT_EQ(rapport.Alignement(cours, 0), TypeAlignementRapport::Gauche);
  EXPECT_EQ(rapport.Alignement(cours, 1), TypeAlignementRapport::Droite);
  const int32_t avant = rapport.NbDestAvant(rfCours);
  EXPECT_GT(avant, 0);
  EXPECT_EQ(rapport.NbSource(rfCours), avant);
  // A course more in the destination after the run: its cell red, the others not.
  e.DestBase.Article(*e.DestBase->FCours, [](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementNormal; });
  rapport.ActualiserApresConversion(e.Options);
  EXPECT_EQ(rapport.Cellule(cours, 3), std::to_string(avant + 1));
  EXPECT_TRUE(rapport.CelluleRouge(cours, 3));
  EXPECT_FALSE(rapport.CelluleRouge(cours, 2));
  EXPECT_FALSE(rapport.CelluleRouge(salles, 3));
  EXPECT_EQ(rapport.NbSequencesAvant(), -1);
  EXPECT_EQ(rapport.NbSequencesApres(), 1);
  EXPECT_EQ(rapport.Modifications().NbSequences, "8 (- 1 / + 1)");
  EXPECT_TRUE(rapport.Modifications().AucuneModification());
  EXPECT_EQ(rapport.CoursNonImportes(), "");
  EXPECT_EQ(rapport.Info2(), "FicRapportFusionImporteesDansBase");
  InstallerHookTexteTraduit(precedent);
}

}  // namespace NV_FICHIER
}  // namespace nv
