// The keys and references of the shared tables as their design gives them, and the maker of records.
#include "model/shared/support/cles_references.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "core/chaines.h"

namespace nv::test {

// --- The rows, from the design --------------------------------------------------------------------------

const std::vector<std::string>& TablesDrv() {
  static const std::vector<std::string> tables = {
      // Calendars, alternations, sequences, constraints, course labels.
      "TXiCalendrier", "TXiPeriodeCalendrier", "TXiAlternance", "TXiAlternanceGEP",
      "TXiRelationAlternancePeriodeCalendrierCalendrier", "TXiSequence", "TXiSequenceGrille", "TXiContraintesClasse",
      "TXiContraintesProfesseur", "TXiControleDemiPension", "TXiEtiquetteCours",
      // National nomenclatures.
      "TXiConstanteGEP", "TXiDisciplineGEP", "TXiMEFStat4GEP", "TXiMEFGEP", "TXiModaliteGEP", "TXiGroupeGEP", "TXiAHE",
      // Subjects, options and levels.
      "TXiDiscipline", "TXiSurMatiere", "TXiOption", "TXiLV1", "TXiNiveau", "TXiClassePrev",
      // Orientation, internship and contracts.
      "TXiAvisOrientation", "TXiOrientation", "TXiDomaineProfessionnel", "TXiSujetDeStage", "TXiFonctionEntreprise",
      "TXiContrat",
      // Staff, teachers' side tables and guardians.
      "TXiFonctionPersonnel", "TXiAutorisationPersonnel", "TXiPersonnel", "TXiFonctionProf",
      "TXiAutorisationProfesseur", "TXiInspecteurPedagogique", "TXiProfesseurGEP", "TXiProfesseurHistorique",
      "TXiResponsable", "TXiResponsableGEP",
      // External files, letters and SMS.
      "TXiFichierExterne", "TXiLettreTypeDRV", "TXiLettreEnvoyeeDRV", "TXiSMSTypeDRV", "TXiSMSEnvoyeDRV",
      // Web portal.
      "TXiInternetAliment", "TXiInternetRepas", "TXiInternetRelationRepasAliment", "TXiInternetEvenement",
      "TXiInternetEnumere", "TXiInternetListeReponse", "TXiStatsPageInternet",
      // Competences.
      "TXiPilierDeCompetence", "TXiElementPilierDeCompetence", "TXiCompetence",
      // Medical records.
      "TXiActeMedical", "TXiDossierMedical", "TXiInfoMedicale", "TXiRelationDossierInfoMedical",
      // Case files.
      "TXiActeurDossier", "TXiLieuDossier", "TXiObjetDossier",
      // Regimes, leaving reasons and exams.
      "TXiRegimeEleve", "TXiRegimeSortie", "TXiMotifDeSortie", "TXiExamenScolaire"};
  return tables;
}

const std::vector<TCleUnique>& ClesUniquesDrv() {
  static const std::vector<TCleUnique> cles = {
      {"TXiCalendrier", {"Rang"}},
      {"TXiPeriodeCalendrier", {"DomainePeriode", "Libelle"}},
      {"TXiAlternance", {"Code"}},
      {"TXiAlternanceGEP", {"Code"}},
      {"TXiRelationAlternancePeriodeCalendrierCalendrier",
       {"NumeroAlternance", "NumeroCalendrier", "NumeroPeriodeCalendrier"}},
      {"TXiSequence", {"CodeSequence"}},
      {"TXiControleDemiPension", {"Date"}},
      {"TXiEtiquetteCours", {"Raison"}},
      {"TXiDisciplineGEP", {"Nom"}},
      {"TXiMEFStat4GEP", {"Code"}},
      {"TXiMEFGEP", {"Code", "Code2"}},
      {"TXiModaliteGEP", {"Code"}},
      {"TXiGroupeGEP", {"NumeroEtablissementBase", "Nom"}},
      {"TXiAHE", {"Code", "Libelle"}},
      {"TXiDiscipline", {"Nom"}},
      {"TXiSurMatiere", {"Libelle"}},
      {"TXiOption", {"Option1", "Option2", "Option3"}},
      {"TXiLV1", {"Libelle"}},
      {"TXiNiveau", {"Libelle"}},
      {"TXiClassePrev", {"Nom"}},
      {"TXiAvisOrientation", {"Libelle"}},
      {"TXiOrientation", {"Libelle"}},
      {"TXiDomaineProfessionnel", {"Libelle"}},
      {"TXiSujetDeStage", {"Libelle"}},
      {"TXiFonctionEntreprise", {"Nom"}},
      {"TXiContrat", {"Code"}},
      {"TXiFonctionPersonnel", {"Nom"}},
      {"TXiAutorisationPersonnel", {"Libelle"}},
      {"TXiPersonnel", {"Nom", "Prenom"}},
      {"TXiPersonnel", {"NumeroFonction", "Nom", "Prenom"}},
      {"TXiFonctionProf", {"Libelle"}},
      {"TXiAutorisationProfesseur", {"Libelle"}},
      {"TXiInspecteurPedagogique", {"Nom", "Prenom"}},
      {"TXiProfesseurGEP", {"NumeroEtablissementBase", "NumeroIndividu"}},
      {"TXiProfesseurHistorique", {"Nom", "Prenom"}},
      {"TXiResponsable", {"Nom", "Prenoms", "NumeroCivilite", "NumeroCoordonnees"}},
      {"TXiResponsableGEP", {"Nom", "Prenoms", "Adresse1", "NumeroCivilite"}},
      // What the groups and the GEP teachers need of the establishments: one base establishment per rank.
      {"TXiEtablissementBase", {"Rang"}},
      // What the guardians' keys need of the civilities: distinct names.
      {"TXiCivilite", {"Nom"}},
      // External files, letters and SMS.
      {"TXiFichierExterne", {"Genre", "CheminRelatif"}},
      {"TXiLettreTypeDRV", {"Libelle", "_GenreDestinataire"}},
      {"TXiSMSTypeDRV", {"_GenreDestinataire", "Libelle"}},
      {"TXiSMSTypeDRV", {"_Categorie", "Libelle"}},
      {"TXiSMSEnvoyeDRV", {"TBSMID"}},
      // Web portal.
      {"TXiInternetAliment", {"Nom"}},
      {"TXiInternetRepas", {"Date"}},
      {"TXiInternetRelationRepasAliment", {"NumeroInternetRepas", "NumeroInternetAliment"}},
      {"TXiInternetEnumere", {"Nom"}},
      {"TXiInternetListeReponse", {"NumeroEnumere", "Texte"}},
      {"TXiStatsPageInternet", {"Onglet", "Espace", "Date"}},
      // Competences.
      {"TXiPilierDeCompetence", {"Code"}},
      {"TXiPilierDeCompetence", {"Ordre"}},
      {"TXiElementPilierDeCompetence", {"NumeroPilierDeCompetence", "Ordre"}},
      {"TXiCompetence", {"NumeroElementPilierDeCompetence", "Ordre"}},
      {"TXiCompetence", {"IDCompetence"}},
      // Medical records.
      {"TXiActeMedical", {"Libelle"}},
      {"TXiInfoMedicale", {"TypeInfo", "Libelle"}},
      {"TXiRelationDossierInfoMedical", {"NumeroDossierMedical", "NumeroInfoMedicale"}},
      // Case files.
      {"TXiActeurDossier", {"Nom"}},
      {"TXiLieuDossier", {"GenreLieu", "Nom"}},
      {"TXiObjetDossier", {"GenreCategorieDossier", "Libelle"}},
      // Regimes, leaving reasons and exams.
      {"TXiRegimeEleve", {"LibelleLong"}},
      {"TXiRegimeSortie", {"Code"}},
      {"TXiMotifDeSortie", {"LibelleLong"}},
      {"TXiExamenScolaire", {"Abreviation", "LibelleLong"}},
  };
  return cles;
}

const std::vector<TReferenceDeclaree>& ReferencesDrv() {
  static const std::vector<TReferenceDeclaree> references = {
      {"TXiRelationAlternancePeriodeCalendrierCalendrier", "NumeroAlternance", "TXiAlternance", false},
      {"TXiRelationAlternancePeriodeCalendrierCalendrier", "NumeroCalendrier", "TXiCalendrier", true},
      {"TXiRelationAlternancePeriodeCalendrierCalendrier", "NumeroPeriodeCalendrier", "TXiPeriodeCalendrier", false},
      {"TXiMEFGEP", "NumeroMEFStat4", "TXiMEFStat4GEP", true},
      {"TXiGroupeGEP", "NumeroContrat", "TXiContrat", false},
      {"TXiGroupeGEP", "NumeroEtablissementBase", "TXiEtablissementBase", false},
      {"TXiDiscipline", "NumeroDisciplineGEP", "TXiDisciplineGEP", true},
      {"TXiClassePrev", "NumeroNiveau", "TXiNiveau", true},
      {"TXiEtablissementBase", "NumeroEtablissement", "TXiEtablissement", false},
      {"TXiPersonnel", "NumeroAuthentifiant", "TXiAuthentifiant", false},
      {"TXiPersonnel", "NumeroAuthentifiantCAS", "TXiAuthentifiant", true},
      {"TXiPersonnel", "NumeroAutorisation", "TXiAutorisationPersonnel", true},
      {"TXiPersonnel", "NumeroCivilite", "TXiCivilite", true},
      {"TXiPersonnel", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiPersonnel", "NumeroFonction", "TXiFonctionPersonnel", true},
      {"TXiInspecteurPedagogique", "NumeroAuthentifiant", "TXiAuthentifiant", false},
      {"TXiInspecteurPedagogique", "NumeroAuthentifiantCAS", "TXiAuthentifiant", true},
      {"TXiInspecteurPedagogique", "NumeroCivilite", "TXiCivilite", true},
      {"TXiInspecteurPedagogique", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiProfesseurGEP", "NumeroDiscipline", "TXiDisciplineGEP", true},
      {"TXiProfesseurGEP", "NumeroEtablissementBase", "TXiEtablissementBase", false},
      {"TXiProfesseurHistorique", "NumeroCivilite", "TXiCivilite", true},
      {"TXiResponsable", "NumeroAuthentifiant", "TXiAuthentifiant", false},
      {"TXiResponsable", "NumeroAuthentifiantCAS", "TXiAuthentifiant", true},
      {"TXiResponsable", "NumeroAuthentifiantENT", "TXiAuthentifiant", false},
      {"TXiResponsable", "NumeroCivilite", "TXiCivilite", true},
      {"TXiResponsable", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiResponsable", "NumeroProfession", "TXiProfession", true},
      {"TXiResponsable", "NumeroSituation", "TXiSituation", true},
      {"TXiResponsableGEP", "NumeroCivilite", "TXiCivilite", true},
      {"TXiResponsableGEP", "NumeroPays", "TXiPays", true},
      {"TXiResponsableGEP", "NumeroProfession", "TXiProfession", true},
      {"TXiResponsableGEP", "NumeroSituation", "TXiSituation", true},
      // External files, letters and SMS.
      {"TXiLettreTypeDRV", "NumeroFichierExterne", "TXiFichierExterne", false},
      {"TXiLettreTypeDRV", "IdentLettreTypeSuivante", "TXiLettreTypeDRV", true, true},
      {"TXiLettreEnvoyeeDRV", "NumeroFichierExterne", "TXiFichierExterne", false},
      {"TXiLettreEnvoyeeDRV", "NumeroLettreType", "TXiLettreTypeDRV", true},
      {"TXiSMSEnvoyeDRV", "NumeroSMSType", "TXiSMSTypeDRV", true},
      // Web portal.
      {"TXiInternetRelationRepasAliment", "NumeroInternetAliment", "TXiInternetAliment", false},
      {"TXiInternetRelationRepasAliment", "NumeroInternetRepas", "TXiInternetRepas", false},
      {"TXiInternetListeReponse", "NumeroEnumere", "TXiInternetEnumere", false},
      // Competences.
      {"TXiElementPilierDeCompetence", "NumeroPilierDeCompetence", "TXiPilierDeCompetence", false},
      {"TXiCompetence", "NumeroElementPilierDeCompetence", "TXiElementPilierDeCompetence", false},
      // Medical records.
      {"TXiRelationDossierInfoMedical", "NumeroDossierMedical", "TXiDossierMedical", false},
      {"TXiRelationDossierInfoMedical", "NumeroInfoMedicale", "TXiInfoMedicale", false},
  };
  return references;
}

// --- Records -------------------------------------------------------------------------------------------

namespace {

constexpr std::align_val_t AlignementEnregistrement{alignof(std::max_align_t)};

// "A", "B" ... "Z", "Ba" ...: distinct for distinct indexes.
std::string Lettres(uint32_t AIndice) {
  std::string t;
  uint32_t n = AIndice;
  do {
    t.insert(t.begin(), static_cast<char>('a' + n % 26));
    n /= 26;
  } while (n != 0);
  t[0] = MajusculeAscii(t[0]);
  return t;
}

bool EstTexteCourt(const TInfoChamp& AChamp) {
  return AChamp.TypeInfo() && AChamp.StringRepr() && AChamp.TypeInfo()->Nom.starts_with("TypeChaineCourte");
}
bool EstTexte(const TInfoChamp& AChamp) { return AChamp.TypeKind() == TTypeKind::tkUString || EstTexteCourt(AChamp); }

}  // namespace

TEnregistrementEssai::TEnregistrementEssai(TXiClientServeur_& ATable) : FTable(ATable) {
  const TypeGestionContenuArticle& gestion = FTable.GestionContenu();
  FContenu = ::operator new(static_cast<size_t>(gestion.FTailleContenu), AlignementEnregistrement);
  gestion.FProcInitialise(FContenu);
  FTable.InitialiserArticle_(FContenu);
}

TEnregistrementEssai::TEnregistrementEssai(const TEnregistrementEssai& AAutre) : FTable(AAutre.FTable) {
  const TypeGestionContenuArticle& gestion = FTable.GestionContenu();
  FContenu = ::operator new(static_cast<size_t>(gestion.FTailleContenu), AlignementEnregistrement);
  gestion.FProcInitialise(FContenu);
  gestion.FProcCopie(AAutre.FContenu, FContenu);
}

TEnregistrementEssai::~TEnregistrementEssai() {
  FTable.GestionContenu().FProcFinalise(FContenu, false);
  ::operator delete(FContenu, AlignementEnregistrement);
}

TInfoChamp* TEnregistrementEssai::Champ(std::string_view ANom) const {
  TInfoChamp* champ = TInfosChamps::GetInfoChamp(FTable.GetInfosChamps(), ANom);
  EXPECT_NE(champ, nullptr) << FTable.ClassName() << " has no field " << ANom;
  return champ;
}

void TEnregistrementEssai::AffecterValeur(std::string_view ANom, uint32_t AIndice) {
  TInfoChamp* champ = Champ(ANom);
  if (!champ) return;
  void* valeur = static_cast<char*>(FContenu) + champ->Offset();
  const TTypeInfo* info = champ->TypeInfo();
  if (champ->TypeKind() == TTypeKind::tkUString) {
    *static_cast<std::string*>(valeur) = Lettres(AIndice);
  } else if (EstTexteCourt(*champ)) {
    champ->StringRepr()->FromStrinRepr(valeur, Lettres(AIndice));
  } else if (info && info->Nom == "TypeDomaine") {
    champ->StringRepr()->FromStrinRepr(valeur, "[" + std::to_string(AIndice % 52 + 1) + "]");
  } else if (champ->TypeKind() == TTypeKind::tkInteger && champ->Size() == 4) {
    *static_cast<uint32_t*>(valeur) = AIndice + 1;
  } else if (champ->TypeKind() == TTypeKind::tkFloat && champ->Size() == 8) {
    *static_cast<double*>(valeur) = 40000.0 + AIndice;
  } else if (champ->TypeKind() == TTypeKind::tkEnumeration && champ->Size() == 1) {
    *static_cast<uint8_t*>(valeur) = static_cast<uint8_t>(AIndice % static_cast<uint32_t>(info->Max + 1));
  } else {
    ADD_FAILURE() << "no value for the field " << champ->ToString();
  }
}

void TEnregistrementEssai::AffecterNombre(std::string_view ANom, uint32_t AValeur) {
  if (TInfoChamp* champ = Champ(ANom))
    std::memcpy(static_cast<char*>(FContenu) + champ->Offset(), &AValeur, sizeof AValeur);
}

uint32_t TEnregistrementEssai::Nombre(std::string_view ANom) const {
  uint32_t valeur = 0;
  if (TInfoChamp* champ = Champ(ANom))
    std::memcpy(&valeur, static_cast<const char*>(FContenu) + champ->Offset(), sizeof valeur);
  return valeur;
}

void TEnregistrementEssai::CopierChamp(std::string_view ANom, const TEnregistrementEssai& ASource) {
  TInfoChamp* champ = Champ(ANom);
  if (!champ) return;
  void* cible = static_cast<char*>(FContenu) + champ->Offset();
  const void* source = static_cast<const char*>(ASource.FContenu) + champ->Offset();
  if (champ->TypeKind() == TTypeKind::tkUString)
    *static_cast<std::string*>(cible) = *static_cast<const std::string*>(source);
  else
    std::memcpy(cible, source, static_cast<size_t>(champ->TailleOctets()));
}

void TEnregistrementEssai::InverserCasse(std::string_view ANom) {
  TInfoChamp* champ = Champ(ANom);
  if (!champ || !EstTexte(*champ)) return;
  void* valeur = static_cast<char*>(FContenu) + champ->Offset();
  std::string texte = champ->StrContenuChamp(FContenu);
  for (char& c : texte) c = c == MajusculeAscii(c) ? MinusculeAscii(c) : MajusculeAscii(c);
  if (champ->TypeKind() == TTypeKind::tkUString)
    *static_cast<std::string*>(valeur) = texte;
  else
    champ->StringRepr()->FromStrinRepr(valeur, texte);
}

std::string TEnregistrementEssai::Texte(std::string_view ANom) const {
  TInfoChamp* champ = Champ(ANom);
  return champ ? champ->StrContenuChamp(FContenu) : std::string();
}

// --- The maker -----------------------------------------------------------------------------------------

TXiClientServeur_& TFabriqueArticles::Table(std::string_view AClasse) const {
  for (int32_t i = 0; i < FBase.NombreTables(); ++i)
    if (FBase.TableDIndice(i)->ClassName() == AClasse) return *FBase.TableDIndice(i);
  ADD_FAILURE() << "no table " << AClasse << " in the base";
  throw Exception("table absente");
}

TEnregistrementEssai TFabriqueArticles::Nouveau(std::string_view AClasse, bool AVarier) {
  const std::string classe(AClasse);
  TEnregistrementEssai enregistrement(Table(classe));
  const uint32_t indice = FCompteurs[classe]++;
  auto estReference = [&](const std::string& AChamp) {
    return std::any_of(ReferencesDrv().begin(), ReferencesDrv().end(),
                       [&](const TReferenceDeclaree& r) { return r.Table == classe && r.Champ == AChamp; });
  };
  // Per reference field of a key: whether it must designate a fresh article.
  std::map<std::string, bool> referencesDeCle;
  for (const TCleUnique& cle : ClesUniquesDrv()) {
    if (cle.Table != classe) continue;
    const bool queDesReferences = std::all_of(cle.Champs.begin(), cle.Champs.end(), estReference);
    for (const std::string& champ : cle.Champs)
      if (estReference(champ))
        referencesDeCle[champ] = AVarier || queDesReferences;
      else
        enregistrement.AffecterValeur(champ, indice);
  }
  for (const TReferenceDeclaree& reference : ReferencesDrv()) {
    if (reference.Table != classe) continue;
    uint32_t numero = 0;
    if (referencesDeCle[reference.Champ])
      numero = Creer(reference.Cible);
    else if (!reference.NullAutorise)
      numero = Partage(reference.Cible);
    if (numero != 0)
      enregistrement.AffecterNombre(reference.Champ,
                                    reference.ParIdent ? Table(reference.Cible).NumeroEnIdent(numero) : numero);
  }
  return enregistrement;
}

uint32_t TFabriqueArticles::Creer(std::string_view AClasse, bool AVarier) {
  TEnregistrementEssai enregistrement = Nouveau(AClasse, AVarier);
  const uint32_t numero = enregistrement.Table().CreerCS_(enregistrement.Contenu());
  EXPECT_NE(numero, 0u) << "a new " << AClasse << " refused";
  return numero;
}

uint32_t TFabriqueArticles::Partage(const std::string& AClasse) {
  const std::vector<uint32_t> numeros = Table(AClasse).NumerosArticles();
  return numeros.empty() ? Creer(AClasse) : *std::min_element(numeros.begin(), numeros.end());
}

}  // namespace nv::test
