// The text exports of the courses and pupils (export_cloee.h).
#include "exchange/import_produit/export_cloee.h"

#include <cstdio>
#include <type_traits>

#include "app/programme_serveur.h"
#include "core/chaines.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/objet_interfacable.h"
#include "core/textes_traduits.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/eleves_mef.h"
#include "engine/domain/extraction.h"
#include "engine/domain/jours_feries.h"
#include "engine/domain/jours_ouvres.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/domain/semaines_libelles.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/importexport/champs_types_export.h"
#include "exchange/importexport/sources_texte.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_substituts.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

namespace {

using GenreCLOEE = TypeGenreRessource;

// The text of a stored field, a short string or a string.
template <class T>
std::string TexteChampCLOEE(const T& AValeur) {
  if constexpr (std::is_convertible_v<const T&, std::string>)
    return AValeur;
  else
    return AValeur.VersChaine();
}

// The content of the article of that number; nil without table or article.
template <class TTable>
const auto* ContenuCLOEE(TTable* ATable, uint32_t ANumero) {
  auto* article = Article(ATable, ANumero);
  return article ? &article->Contenu() : nullptr;
}

// The weeks of the year a course may take: 1 to 52.
TypeDomaine SemainesAnneeCLOEE() {
  TypeDomaine d;
  d.InclureIntervalle(1, 52);
  return d;
}

// The weighting's text, " *" after it when a teacher relation on the weeks carries another weighting
// (neither none nor the neutral one) or when a child's weighting is not its father's.
std::string PonderationCoursCLOEE(TBaseXiZYV& ABase, const TypeCours& ACours, uint32_t ANumero,
                                  const TypeDomaine& ADomaine) {
  std::string texte;
  if (const TypePonderation* p = ContenuCLOEE(ABase.FPonderation, ACours.NumeroPonderation))
    texte = StrTauxPonderation(p->Numerateur, p->Denominateur);
  bool marque = false;
  if (ACours.Parente == TypeParenteCours::CoursFils && ACours.NumeroCoursPere != 0)
    if (const TypeCours* pere = ContenuCLOEE(ABase.FCours, ACours.NumeroCoursPere))
      marque = pere->NumeroPonderation != ACours.NumeroPonderation;
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ANumero;
  masque.GenreRessource = GenreCLOEE::Professeur;
  const uint32_t vide = ABase.FPonderation->NumeroPonderationNeutre();
  for (uint32_t relation : ABase.FRelationCoursRessource->FIndexParCoursEtRessource->TrouverNumeros(masque, 2)) {
    const TypeRelationCoursRessource r = ABase.FRelationCoursRessource->Get(relation);
    if ((r.DomaineRelation * ADomaine).EstVide()) continue;
    if (r.NumeroPonderation != 0 && r.NumeroPonderation != vide && r.NumeroPonderation != ACours.NumeroPonderation)
      marque = true;
  }
  return marque ? texte + " *" : texte;
}

// The distribution mode of a parent course; empty for another.
std::string RepartitionCoursCLOEE(const TypeCours& ACours) {
  if (ACours.Parente != TypeParenteCours::CoursPere) return {};
  using M = TypeModeRepartition;
  switch (ACours.ModeRepartitionReel) {
    case M::Simple: return "S";
    case M::Alterne:
    case M::AUnProf: return "A";
    case M::SimpleQ:
    case M::QUnProf: return "SQ";
    case M::AlterneQ: return "AQ";
    default: return TexteTraduitOuDefaut("FicCoursPersoAbrev", "Perso");
  }
}

// A list of names joined by the options' separator and a blank.
std::string JoindreCLOEE(const std::vector<std::string>& ANoms, const TOptionsFormatExportZYV* AOptions) {
  const char separateur = AOptions && AOptions->FSeparateurListe != '\0' ? AOptions->FSeparateurListe : ',';
  std::string texte;
  for (const std::string& nom : ANoms) texte += (texte.empty() ? "" : std::string(1, separateur) + " ") + nom;
  return texte;
}

// The cancellations that take a week from a course: every cause but the public holidays, which the week
// export takes off itself for a placed course only (an unplaced course stands at no day).
TypeCausesAnnulationCours CausesAnnulationCLOEE() {
  TypeCausesAnnulationCours causes = ToutesCausesAnnulation;
  causes.Exclure(TypeCauseAnnulationCours::cacJourFerie);
  return causes;
}

TNetBase* NetBaseCouranteCLOEE() {
  return NetBaseDeRangAssignee(RangBaseCourante()) ? NetBaseDeRang(RangBaseCourante()) : nullptr;
}

}  // namespace

const char* NomFichierExportCLOEE(TypeExportCLOEE AGenre) {
  switch (AGenre) {
    case TypeExportCLOEE::Cours: return "EPX_CRS.TXT";
    case TypeExportCLOEE::Semaines: return "EPX_CRS_SEMAINE.TXT";
    case TypeExportCLOEE::Eleves: return "EPX_ELEVES_APPARTENANCE.TXT";
  }
  return "";
}

// ---- Course exports ----------------------------------------------------------------------------------

void TExportCLOEEBase::DeclarerChamps() {
  TExportZYV::DeclarerChamps();
  auto texte = [this](const char* ANom, const char* ATitre) {
    TChampExportString* champ = Creer<TChampExportString>(ANom, ATitre, false);
    AjouterChamp(champ);
    return champ;
  };
  auto liste = [this](const char* ANom) {
    TChampExportRessourcesCoursZYV* champ = Creer<TChampExportRessourcesCoursZYV>(ANom, ANom, false);
    AjouterChamp(champ);
    return champ;
  };
  FNumero = texte("NUMERO", "NUMERO");
  FDuree = Creer<TChampExportDuree>("DUREE", "DURÉE", false);
  AjouterChamp(FDuree);
  FTextes = {texte("PERIODE", "FRÉQUENCE"), texte("PROFESSEUR", "PROFESSEUR"), texte("ABREVIATION", "ABREV."),
             texte("CODEMAT", "CODEMAT"), texte("LIBELLEMAT", "MATIERE")};
  FClasses = liste("CLASSE");
  FSalles = liste("SALLE");
  texte("DISC", "DISCIPLI");
  for (const auto& [nom, titre] : {std::pair{"ALT", "ALT"},
                                   {"MODALITE", "MOD"},
                                   {"PONDERATION", "PONDERE"},
                                   {"REPARTITION", "REPART"},
                                   {"JOUR", "JOUR"},
                                   {"HEURE", "HEURE"},
                                   {"TYPE", "TYPE"}})
    FTextes.push_back(texte(nom, titre));
  FTextes.push_back(AvecSemaines() ? texte("SEMAINES", "SEMAINES") : texte("NBSEMAINES", "NB SEMAINES"));
}

std::vector<std::string> TExportCLOEEBase::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

void TExportCLOEEBase::DebuterCommun(TCibleExport* ACible) {
  FNombreTuple = -1;
  TChampImportExport::SetLocaleMode(0x0400);
  FCptData = 0;
  FLignes.clear();
  FRang = 0;
  if (!FXiBase) throw Exception("Aucune base ouverte pour l'export");
  if (TNetBase* net = NetBaseCouranteCLOEE()) {
    net->SauverArticlesCourants();
    FArticlesSauves = true;
  }
  // varies: the target's options are the product's when its runs made them, the engine's otherwise.
  FOptions = ACible ? dynamic_cast<const TOptionsFormatExportZYV*>(ACible->GetOptionsFormat()) : nullptr;
}

void TExportCLOEEBase::TerminerCommun() {
  FLignes.clear();
  if (!FArticlesSauves) return;
  FArticlesSauves = false;
  if (TNetBase* net = NetBaseCouranteCLOEE()) net->RestaurerArticlesCourants();
}

void TExportCLOEEBase::DebuterExport(TCibleExport* ACible) {
  DebuterCommun(ACible);
  try {
    IPtr<IServiceCours> service = FXiBase->GetService<IServiceCours>();
    if (!service) throw Exception("Aucun service des cours pour l'export");
    service->VerrouillerTousCompactages();
    auto liberer = [&] {
      FCptData = 0;
      service->DeverrouillerTousCompactages();
      service->ToutCompacter();
    };
    try {
      EchangesGEPMoteur()->AjouterGroupesAuxCours(false, true, false);
      Collecter();
    } catch (...) {
      try {
        liberer();
      } catch (...) {
        // the collection's own failure is the one reported
      }
      throw;
    }
    liberer();
  } catch (...) {
    TerminerCommun();
    throw;
  }
}

void TExportCLOEEBase::TerminerExport() {
  TerminerCommun();
  TExportZYV::TerminerExport();
}

void TExportCLOEEBase::EcrireLignesCours(uint32_t ACours, const std::string& ASemaines) {
  TBaseXiZYV& b = *FXiBase;
  ++FCptData;
  Positionner(b.FCours, ACours);
  const TypeCours c = b.FCours->Get(ACours);
  TypeLigneCLOEE ligne;
  ligne.NumeroCours = ACours;
  ligne.NumeroLigne = static_cast<uint32_t>(FCptData);
  ligne.Duree = c.Duree;
  bool indicateur = false;
  StrPeriodeCoursCourant(b, ligne.StrPeriode, indicateur);
  if (const TypeMatiere* m = ContenuCLOEE(b.FMatiere, c.NumeroMatiere)) {
    ligne.StrCodeMatiere = TexteChampCLOEE(m->Code);
    ligne.StrLibelleMatiere = TexteChampCLOEE(m->Libelle);
  }
  if (c.NumeroAlternance != 0 && c.NumeroAlternance == b.FAlternance->NumeroAlternanceH())
    ligne.StrAlternance = std::to_string(b.FRequetesCours->CalculerNombreSemainesDuCours(c, FDomaine));
  else if (const TypeAlternance* a = ContenuCLOEE(b.FAlternance, c.NumeroAlternance))
    ligne.StrAlternance = TexteChampCLOEE(a->Code);
  if (const TypeModalite* m = ContenuCLOEE(b.FModalite, c.NumeroModalite)) ligne.StrModalite = TexteChampCLOEE(m->Code);
  ligne.StrPonderation = PonderationCoursCLOEE(b, c, ACours, FDomaine);
  ligne.StrRepartition = RepartitionCoursCLOEE(c);
  const uint32_t parJour = b.FParametresGrille ? b.FParametresGrille->PlacesParJour() : 0;
  if (EstPlace(c.Etat) && parJour != 0) {
    const uint32_t place = b.FCours->PlaceVraie(c);
    ligne.StrJour = StrNomNiemeJourOuvre(place / parJour);
    if (b.FParametresLibelle)
      ligne.StrHeure = "  " + b.FParametresLibelle->StrHeureLibelle(TypePositionPlage::H_Debut, place % parJour);
  }
  ligne.StrType = "COURS";
  if (AvecSemaines())
    ligne.StrSemaines = ASemaines;
  else
    ligne.StrNbSemaines = std::to_string(b.FRequetesCours->CalculerNombreSemainesDuCours(c, SemainesAnneeCLOEE()));
  const TCardinalDynArray professeurs =
      b.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ACours, GenreCLOEE::Professeur, FDomaine);
  if (professeurs.empty()) {
    FLignes.push_back(ligne);
    return;
  }
  for (size_t i = 0; i < professeurs.size(); ++i) {
    TypeLigneCLOEE l = ligne;
    l.SousNumeroCours = professeurs.size() >= 2 ? static_cast<uint32_t>(i + 1) : 0;
    if (const TypeProfesseur* p = ContenuCLOEE(b.FProfesseur, professeurs[i])) {
      l.StrProfesseurs = TexteChampCLOEE(p->Nom);
      l.StrAbreviation = TexteChampCLOEE(p->AbreviationNom);
    }
    FLignes.push_back(std::move(l));
  }
}

bool TExportCLOEEBase::ChargerProchainTuple(TCibleExport*, TCorrespondanceExport*) {
  if (FCptData == 0 && FProgression) FProgression->SetValeurMax(static_cast<uint32_t>(FLignes.size()));
  if (FRang >= FLignes.size()) return false;
  const TypeLigneCLOEE& l = FLignes[FRang++];
  ++FCptData;
  if (l.SousNumeroCours != 0) {
    char numero[32];
    std::snprintf(numero, sizeof numero, "%u.%2.2u", l.NumeroLigne, l.SousNumeroCours);
    FNumero->FVal = numero;
  } else {
    FNumero->FVal = std::to_string(l.NumeroLigne);
  }
  FDuree->FVal = FXiBase->FParametresGrille->NombrePlacesEnDuree(l.Duree);
  if (l.NumeroCours != 0) {
    const bool complet = FOptions && FOptions->FNomCompletTDOptions;
    FClasses->SetValeurs(l.NumeroCours, FDomaine, GenreCLOEE::Classe, complet ? tireCLOEE : tireClasse);
    FSalles->SetValeurs(l.NumeroCours, FDomaine, GenreCLOEE::Salle, tireNom);
  } else {
    FClasses->SetValeurUnique(l.StrClasses);
    FSalles->SetValeurUnique(l.StrSalles);
  }
  const std::string* valeurs[] = {&l.StrPeriode,
                                  &l.StrProfesseurs,
                                  &l.StrAbreviation,
                                  &l.StrCodeMatiere,
                                  &l.StrLibelleMatiere,
                                  &l.StrAlternance,
                                  &l.StrModalite,
                                  &l.StrPonderation,
                                  &l.StrRepartition,
                                  &l.StrJour,
                                  &l.StrHeure,
                                  &l.StrType,
                                  AvecSemaines() ? &l.StrSemaines : &l.StrNbSemaines};
  for (size_t i = 0; i < FTextes.size(); ++i) FTextes[i]->FVal = *valeurs[i];
  return true;
}

void TExportCLOEE::Collecter() {
  TBaseXiZYV& b = *FXiBase;
  const uint32_t periode = FOptions ? FOptions->FNumDomaine : 0;
  const TypePeriodeCalendrier* p = ContenuCLOEE(b.FPeriodeCalendrier, periode);
  FDomaine = p ? p->DomainePeriode : SemainesAnneeCLOEE();
  TypeCours masque{};
  masque.StatutCours = TypeStatutCours::EnseignementNormal;
  masque.DansDomaine = true;
  masque.EstExtrait = true;
  for (uint32_t cours : b.FCours->FIndexParExtraitTriEtParente->TrouverNumeros(masque, 3)) {
    const TypeCours c = b.FCours->Get(cours);
    if (c.Parente == TypeParenteCours::CoursSimple) {
      EcrireLignesCours(cours, {});
    } else if (c.Parente == TypeParenteCours::CoursPere) {
      TCardinalDynArray fils;
      b.FCours->ParcourirFils(cours, [&](uint32_t AFils) {
        fils.push_back(AFils);
        return false;
      });
      for (uint32_t f : fils) EcrireLignesCours(f, {});
    }
  }
  // The teachers' non-teaching activities, numbered again from 1.
  FCptData = 0;
  TParametresGrille* grille = b.FParametresGrille;
  for (uint32_t relation : b.FRelationProfAHE->FIndexParProfEtAHE->NumerosArticles()) {
    const TypeRelationProfAHE r = b.FRelationProfAHE->Get(relation);
    const TypeAHE* activite = ContenuCLOEE(b.FAHE, r.NumeroAHE);
    const TypeProfesseur* professeur = ContenuCLOEE(b.FProfesseur, r.NumeroProfesseur);
    if (!activite || !professeur) continue;
    TypeLigneCLOEE ligne;
    ligne.NumeroLigne = static_cast<uint32_t>(++FCptData);
    ligne.Duree = grille ? static_cast<uint32_t>(std::max(0, grille->DureeEnNombrePlaces(r.DureeAHE))) : 0;
    ligne.StrProfesseurs = b.FRequetesVisuRessource->StrNomProf(r.NumeroProfesseur);
    ligne.StrAbreviation = TexteChampCLOEE(professeur->AbreviationNom);
    ligne.StrCodeMatiere = TexteChampCLOEE(activite->Code);
    ligne.StrLibelleMatiere = TexteChampCLOEE(activite->Libelle);
    ligne.StrAlternance = "H";
    ligne.StrModalite = "CG";
    ligne.StrPonderation = "1.000";
    ligne.StrJour = TexteTraduitOuDefaut("WinExportNonPlace", "Non placé");
    ligne.StrType = activite->Genre == TypeGenreAHE::Academie ? TexteTraduitOuDefaut("WinColonDechargeCourt", "Déch.")
                                                              : TexteTraduitOuDefaut("WinColonAHECourt", "AHE");
    ligne.StrNbSemaines = "0";
    FLignes.push_back(std::move(ligne));
  }
}

void TExportCLOEEActualise::Collecter() {
  TBaseXiZYV& b = *FXiBase;
  for (uint32_t cours : b.FCours->NumerosArticles()) {
    const TypeCours c = b.FCours->Get(cours);
    if (c.StatutCours == TypeStatutCours::ConseilDeClasse || c.Parente == TypeParenteCours::CoursPere) continue;
    TypeDomaine semaines = c.DomaineCours * FDomaine * SemainesAnneeCLOEE();
    semaines = semaines - b.FRequetesSubstituts->DomaineAnnulationCoursNumero(cours, CausesAnnulationCLOEE());
    if (EstPlace(c.Etat)) {
      TypePlaceEtDuree place;
      place.Place = b.FCours->PlaceVraie(c);
      place.Duree = c.Duree;
      place.Periode = c.Periode;
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        if (!semaines.Contient(w)) continue;
        place.Domaine = TypeDomaine::DeSemaine(w);
        if (PlaceEtDureeSurJourFerie(b, place, nullptr, true)) semaines.Exclure(w);
      }
    }
    if (!semaines.EstVide()) EcrireLignesCours(cours, semaines.ToString());
  }
}

// ---- Pupil memberships -------------------------------------------------------------------------------

void TExportCLOEEElevesAppartenance::DeclarerChamps() {
  TExportZYV::DeclarerChamps();
  for (const auto& [nom, titre] :
       {std::pair{"NUMERO", "No_Eleve"}, {"CLASSE", "CLASSE"}, {"PARTIE", "PARTIE DE CLASSE"}, {"GROUPE", "GROUPES"}}) {
    TChampExportString* champ = Creer<TChampExportString>(nom, titre, false);
    AjouterChamp(champ);
    FColonnes.push_back(champ);
  }
}

void TExportCLOEEElevesAppartenance::Collecter() {
  TBaseXiZYV& b = *FXiBase;
  FEleves.clear();
  for (uint32_t eleve : b.FEleve->FIndexParNumeroNational->NumerosArticles()) {
    if (TexteChampCLOEE(b.FEleve->Get(eleve).NumeroNational).empty()) continue;
    if (TEleve::ListeRessourcesDuGenre(b, eleve, GenreCLOEE::Classe).empty()) continue;
    FEleves.push_back(eleve);
  }
  FIndiceCourant = 0;
}

bool TExportCLOEEElevesAppartenance::ChargerProchainTuple(TCibleExport*, TCorrespondanceExport*) {
  if (FIndiceCourant == 0 && FProgression) FProgression->SetValeurMax(static_cast<uint32_t>(FEleves.size()));
  if (FIndiceCourant >= static_cast<int32_t>(FEleves.size())) return false;
  TBaseXiZYV& b = *FXiBase;
  const uint32_t eleve = FEleves[static_cast<size_t>(FIndiceCourant++)];
  ++FCptData;
  TRequetesVisuRessource& visu = *b.FRequetesVisuRessource;
  auto noms = [&](GenreCLOEE AGenre, auto ANom) {
    std::vector<std::string> liste;
    for (uint32_t r : TEleve::ListeRessourcesDuGenre(b, eleve, AGenre)) liste.push_back(ANom(r));
    return JoindreCLOEE(liste, FOptions);
  };
  const auto chaine = FOptions && !FOptions->FNomCompletTDOptions ? TypeChainePartieDeClasse::Partie_Nom
                                                                  : TypeChainePartieDeClasse::Partie_ClassePartitionNom;
  FColonnes[0]->FVal = TexteChampCLOEE(b.FEleve->Get(eleve).NumeroNational);
  FColonnes[1]->FVal = noms(GenreCLOEE::Classe, [&](uint32_t r) { return visu.StrNomClasse(r); });
  FColonnes[2]->FVal =
      noms(GenreCLOEE::PartieDivision, [&](uint32_t r) { return visu.StrNomPartieDeClasse(r, chaine); });
  FColonnes[3]->FVal = noms(GenreCLOEE::Groupe, [&](uint32_t r) { return visu.StrNomGroupe(r); });
  return true;
}

// ---- Runs ----------------------------------------------------------------------------------------------

int32_t ExporterCLOEE(TypeExportCLOEE AGenre, TStream& AStream, const TypeDomaine& ASemaines) {
  UniqueObjet<TOptionsFormatExportZYV> options(Creer<TOptionsFormatExportZYV>());
  options->FNomCompletTDOptions = true;
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (AGenre == TypeExportCLOEE::Cours) options->FNumDomaine = DomainesEvaluation(base).NumeroPeriodeCourante;
  UniqueObjet<TExportCLOEEBase> table;
  switch (AGenre) {
    case TypeExportCLOEE::Cours: table.reset(Creer<TExportCLOEE>()); break;
    case TypeExportCLOEE::Semaines: table.reset(Creer<TExportCLOEEActualise>()); break;
    case TypeExportCLOEE::Eleves: table.reset(Creer<TExportCLOEEElevesAppartenance>()); break;
  }
  if (AGenre == TypeExportCLOEE::Semaines) table->FDomaine = ASemaines;
  TCibleExportTxt cible(&AStream, EncodageDepuisPageDeCode(1252), ';', options.get());
  cible.FAvecEntete = true;
  TCorrespondanceExport corresp(NomFichierExportCLOEE(AGenre));
  for (int32_t i = 0; i < table->GetNbChamps(); ++i) corresp.AjouterChampAExporter(table->GetChamp(i));
  return table->LancerExport(&cible, &corresp, nullptr, nullptr);
}

TypeResultatExportCLOEE ExecuterExportCLOEE(TypeExportCLOEE AGenre, const std::string& AFichier,
                                            const TypeDomaine& ASemaines) {
  TypeResultatExportCLOEE resultat;
  try {
    TFileStream fichier(AFichier, fmCreate);
    resultat.Lignes = ExporterCLOEE(AGenre, fichier, ASemaines);
    resultat.Reussi = true;
  } catch (const std::exception& e) {
    resultat.Erreur = e.what();
  }
  return resultat;
}

// ---- The program's headless form ---------------------------------------------------------------------

namespace {

class TExportCLOEEServeurProgramme : public TObjetInterfacable, public virtual IExportCLOEEServeurProgramme {
  NV_CLASSE(TExportCLOEEServeurProgramme, TObjetInterfacable)
 public:
  TExportCLOEEServeurProgramme() : TObjetInterfacable(true) {}

  bool Exporter(const std::string& AGenre, const std::string& AFichier, const std::string& ASemaines, int32_t& ALignes,
                std::string& AMessage) override {
    ALignes = 0;
    TypeExportCLOEE genre;
    if (AGenre == "cours")
      genre = TypeExportCLOEE::Cours;
    else if (AGenre == "semaines")
      genre = TypeExportCLOEE::Semaines;
    else if (AGenre == "eleves")
      genre = TypeExportCLOEE::Eleves;
    else
      return AMessage = "export inconnu « " + AGenre + " » (cours, semaines ou eleves)", false;
    TypeDomaine semaines = SemainesAnneeCLOEE();
    if (!ASemaines.empty() && !TypeDomaine::TryFromString("[" + ASemaines + "]", semaines))
      return AMessage = "semaines illisibles « " + ASemaines + " » (par exemple 1..5,8)", false;
    if (!NetBaseCouranteCLOEE()) return AMessage = "aucune base ouverte", false;
    // No display has chosen a period nor extracted courses here: the period export takes every course of
    // the current period (the whole year when none is current).
    if (genre == TypeExportCLOEE::Cours) {
      TBaseXiZYV* base = BaseZyvCourante();
      if (DomainesEvaluation(*base).NumeroPeriodeCourante == 0)
        ReinitialiserPeriodeCalendrier(base);
      else
        RecalculerCoursDansDomaine(*base);
      DefinirExtractionTousCours(base, true);
    }
    const TypeResultatExportCLOEE resultat = ExecuterExportCLOEE(genre, AFichier, semaines);
    ALignes = resultat.Lignes;
    AMessage = resultat.Erreur;
    return resultat.Reussi;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IExportCLOEEServeurProgramme>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerExportCLOEEServeurProgramme() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IExportCLOEEServeurProgramme::IID,
      static_cast<IExportCLOEEServeurProgramme*>(Creer<TExportCLOEEServeurProgramme>()));
}

}  // namespace nv
