// The lists of local service proxies of a base (see proxies_services_locaux.h).
#include "net/services/proxies_services_locaux.h"

#include <map>

#include "core/conversion_dynamique.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/services_parametres_zyv.h"

namespace nv {

namespace {

using T = TypePartieServicesLocaux;
using P = TypeProxyServiceLocal;
using C = TypeConditionProxyLocal;

constexpr TEnregistrementProxyLocal R(const char* AInterface, TGUID AGuid, uint32_t AMasque, P AGenre,
                                      C ACondition = C::Toujours) {
  return {AInterface, AGuid, AMasque, AGenre, ACondition};
}

// Every service of a base, in creation order: the shared part, the product part, the proxy
// management of the published base, the external-file service of the published base.
const TLigneServiceLocal GLignes[] = {
    {T::Commune, "TServiceParametresGrille",
     R("IServiceParametresGrille", Guid("{ED765BCC-8A3D-48A7-AC51-601735673F8E}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceParametresAnnee",
     R("IServiceParametresAnnee", Guid("{460FA07D-A477-4DE2-82CE-FE09F1DA631C}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceParametresPrevisionnel",
     R("IServiceParametresPrevisionnel", Guid("{0A05031C-6129-436D-A8FF-C2120B5E3B20}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceParametresContact",
     R("IServiceParametresContact", Guid("{530FA07D-A477-4DE2-82CE-FE09F1DA631B}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceParametresRessources",
     R("IServiceParametresRessources", Guid("{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceLettreEnvoyeeDRV",
     R("IServiceLettreEnvoyeeDRV", Guid("{38A4B43E-6D70-4341-9A53-C84DB226E520}"), VisibiliteCommune, P::Auto),
     R("IServiceLettreEnvoyeeServeur", Guid("{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceLettreTypeDrv",
     R("IServiceLettreTypeDrv", Guid("{2C50A92F-93AC-4DF1-B717-6E5118174560}"), VisibiliteCommune, P::Auto),
     R("IServiceLettreTypeServeur", Guid("{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSMSEnvoyeDRV",
     R("IServiceSMSEnvoyeDRV", Guid("{F19FF407-D5F8-4630-9ACC-E574B1A8790F}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSMSTypeDrv",
     R("IServiceSMSTypeDRV", Guid("{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceActeMedical",
     R("IServiceActeMedical", Guid("{11841725-73C1-47B6-9A9A-9FC2699F764A}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceActeurDossier",
     R("IServiceActeurDossier", Guid("{A3202AF9-B3A2-46DE-B27C-C99654522E27}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceAHE",
     R("IServiceAHE", Guid("{57CC010E-90E4-4706-BA38-3A7E5B628F5A}"), VisibiliteProduit, P::Auto)},
    {T::Commune, "TServiceAlternance",
     R("IServiceAlternance", Guid("{92D53126-5302-44C8-81D9-A0B8C8449B85}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceAlternanceGEP",
     R("IServiceAlternanceGEP", Guid("{F2BD3487-986A-4126-AC60-7711B886C06A}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceAuthentifiant",
     R("IServiceAuthentifiant", Guid("{55E5BB6D-C633-470B-88A5-12F5411C2D1E}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceAutorisationPersonnel",
     R("IServiceAutorisationPersonnel", Guid("{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceAutorisationProfesseur",
     R("IServiceAutorisationProfesseur", Guid("{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceAvisOrientation",
     R("IServiceAvisOrientation", Guid("{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceCalendrier",
     R("IServiceCalendrier", Guid("{5AF30104-D380-4818-AC2F-8A783B3AC410}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceCivilite",
     R("IServiceCivilite", Guid("{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceClasseHistorique",
     R("IServiceClasseHistorique", Guid("{B6BC5054-D9EB-408C-8366-26B7945794C8}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceClassePrev",
     R("IServiceClassePrev", Guid("{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceCompetence",
     R("IServiceCompetence", Guid("{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceConstanteGEP",
     R("IServiceConstanteGEP", Guid("{9C1326D1-AAAC-46EA-A401-18ED3AA2F8EA}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceContrat",
     R("IServiceContrat", Guid("{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceControleDemiPension",
     R("IServiceControleDemiPension", Guid("{092AFBE0-E13D-4CF7-8F0A-AAC411B20F82}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceCoordonnees",
     R("IServiceCoordonnees", Guid("{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceDepartement",
     R("IServiceDepartement", Guid("{16BA345A-69ED-4D14-A3E9-47898F34C081}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceDiscipline",
     R("IServiceDiscipline", Guid("{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}"), VisibiliteCommune, P::Auto, C::SiAbsent),
     R("IServiceDisciplineInterne", Guid("{FB24387D-7F20-4B21-8861-585EA78C2DFC}"), VisibiliteLocale, P::Local)},
    {T::Commune, "TServiceDisciplineGEP",
     R("IServiceDisciplineGEP", Guid("{6960DC87-1658-4E86-B200-B79FB3F08947}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceDivisionGEP",
     R("IServiceDivisionGEP", Guid("{F1EDFFAF-3E72-428F-AFDC-5D57C63BEC5C}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceDomaineProfessionnel",
     R("IServiceDomaineProfessionnel", Guid("{608266F8-98EC-4894-BE7B-BEE2C102B749}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceDossierMedical",
     R("IServiceDossierMedical", Guid("{8832A548-23D8-4102-905C-D700B0BD8488}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceElementPilierDeCompetence",
     R("IServiceElementPilierDeCompetence", Guid("{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}"), VisibiliteCommune,
       P::Auto)},
    {T::Commune, "TServiceEleveHistorique",
     R("IServiceEleveHistorique", Guid("{10C48E18-49B5-4168-96FC-20F16EC0123C}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceEtablissement",
     R("IServiceEtablissement", Guid("{2C25FF07-E67B-4C56-B771-2F43F28226A6}"), VisibiliteCommune, P::Auto,
       C::SiAbsent),
     R("IServiceEtablissementInterne", Guid("{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}"), VisibiliteLocale, P::Local)},
    {T::Commune, "TServiceEtablissementBase",
     R("IServiceEtablissementBase", Guid("{DCA30121-CDF0-490C-B863-C402429402F1}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceEtiquetteCours",
     R("IServiceEtiquetteCours", Guid("{89DC68C1-7B0E-49CB-A813-3A642801BD34}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceExamenScolaire",
     R("IServiceExamenScolaire", Guid("{D824167E-1FB7-4536-ADF8-97A9C9BB9196}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceFonctionEntreprise",
     R("IServiceFonctionEntreprise", Guid("{E59B2996-35B5-4788-846C-D563985E6AEA}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceFonctionPersonnel",
     R("IServiceFonctionPersonnel", Guid("{349D6FF9-7F23-4731-B64B-477C2D3FA955}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceFonctionProf",
     R("IServiceFonctionProf", Guid("{03824899-2966-4E65-B15C-9917DF15E18D}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceGenreEtablissement",
     R("IServiceGenreEtablissement", Guid("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceGrade",
     R("IServiceGrade", Guid("{971DCD28-F38C-49A1-A3D3-57EF0189B288}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceGroupeGEP",
     R("IServiceGroupeGEP", Guid("{F1366307-9674-4B7D-BBCC-BFC2B83F7459}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceInfoMedicale",
     R("IServiceInfoMedicale", Guid("{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceInspecteurPedagogique",
     R("IServiceInspecteurPedagogique", Guid("{73D19CB4-A67B-4991-850F-D4416ACB46E9}"), VisibiliteCommune, P::Auto,
       C::SiAbsent),
     R("IServiceInspecteurPedagogiqueInterne", Guid("{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}"), VisibiliteLocale,
       P::Local)},
    {T::Commune, "TServiceInternetAliment",
     R("IServiceInternetAliment", Guid("{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceInternetEnumere",
     R("IServiceInternetEnumere", Guid("{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceInternetEvenement",
     R("IServiceInternetEvenement", Guid("{8C7BF32A-4741-404B-B087-4B1D3C563732}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceInternetListeReponse",
     R("IServiceInternetListeReponse", Guid("{2F227C19-453C-4606-B77B-F5BF63321748}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceInternetRelationRepasAliment",
     R("IServiceInternetRelationRepasAliment", Guid("{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}"), VisibiliteCommune,
       P::Auto)},
    {T::Commune, "TServiceInternetRepas",
     R("IServiceInternetRepas", Guid("{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceLienParente",
     R("IServiceLienParente", Guid("{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceLieuDossier",
     R("IServiceLieuDossier", Guid("{377F8B67-BFEA-4424-B5F5-D419F0573FCE}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceLV1",
     R("IServiceLV1", Guid("{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceMatiere",
     R("IServiceMatiere", Guid("{EAC648A8-4D88-4286-8112-393EB9E6ED5F}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceMatiereGEP",
     R("IServiceMatiereGEP", Guid("{EF787B64-8454-40C5-B86F-DC3650CFFCBA}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceMEFGEP",
     R("IServiceMEFGEP", Guid("{C58ABEE0-38DE-4B22-8F11-8D005C36FA42}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceMEFStat4GEP",
     R("IServiceMEFStat4GEP", Guid("{5585DEE7-B80F-4E06-9A3B-404486E60635}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceMetaMatiere",
     R("IServiceMetaMatiere", Guid("{690CA196-816F-42EB-B26A-23D8C6E0844B}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceModaliteAffectation",
     R("IServiceModaliteAffectation", Guid("{C490E145-746A-427C-9ED0-6C5414A72562}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceModaliteGEP",
     R("IServiceModaliteGEP", Guid("{24F87EC7-08F3-43C2-9CB9-91E170135ABA}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceModaliteService",
     R("IServiceModaliteService", Guid("{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceMotifDeSortie",
     R("IServiceMotifDeSortie", Guid("{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceNatureSupport",
     R("IServiceNatureSupport", Guid("{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceNiveau",
     R("IServiceNiveau", Guid("{D3C6C929-6D19-4034-831A-D74E16907927}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceObjetDossier",
     R("IServiceObjetDossier", Guid("{050F5373-3098-415C-9F3D-7C7CD9092C4D}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceOption",
     R("IServiceOption", Guid("{594F6BB7-4E53-4A37-A738-6BE65148A60A}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceOrientation",
     R("IServiceOrientation", Guid("{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServicePalier",
     R("IServicePalier", Guid("{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServicePays",
     R("IServicePays", Guid("{BFF072CB-2955-48A7-AFD6-1235532C2133}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServicePeriodeCalendrier",
     R("IServicePeriodeCalendrier", Guid("{683BC482-BA4C-4238-B428-23EDF83BD238}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServicePersonnel",
     R("IServicePersonnel", Guid("{E6592149-5F80-40D7-B140-92A19E16BE52}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServicePilierDeCompetence",
     R("IServicePilierDeCompetence", Guid("{AF1647B0-ED33-4C27-831E-273204389F3B}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceProfesseur",
     R("IServiceProfesseur", Guid("{EC6B8085-A288-4704-8259-1B63EF9B8D09}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceProfesseurGEP",
     R("IServiceProfesseurGEP", Guid("{136B2BC1-DB5A-4A70-A113-3CA320F47A46}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceProfesseurHistorique",
     R("IServiceProfesseurHistorique", Guid("{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceProfession",
     R("IServiceProfession", Guid("{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceProvenance",
     R("IServiceProvenance", Guid("{74AB300D-6720-4244-BC72-70A89D51FD9F}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceRegimeEleve",
     R("IServiceRegimeEleve", Guid("{6AF5678A-7F36-4C51-87B4-741374FD93A6}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceRegimeSortie",
     R("IServiceRegimeSortie", Guid("{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceRelationAlternancePeriodeCalendrierCalendrier",
     R("IServiceRelationAlternancePeriodeCalendrierCalendrier", Guid("{EDC1E850-3839-4614-AC12-4756319F6289}"),
       VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceRelationDossierInfoMedical",
     R("IServiceRelationDossierInfoMedical", Guid("{48445FE7-BADB-4C05-805C-4C2A5D76C3C9}"), VisibiliteCommune,
       P::Auto)},
    {T::Commune, "TServiceRelationMatiereMatiereGEP",
     R("IServiceRelationMatiereMatiereGEP", Guid("{EFF20587-CA7D-4FDF-B798-12C364C6F972}"), VisibiliteCommune,
       P::Auto)},
    {T::Commune, "TServiceRelationPalierPilierDeCompetence",
     R("IServiceRelationPalierPilierDeCompetence", Guid("{0C6213B5-F409-4545-80C2-59ED0A634555}"), VisibiliteCommune,
       P::Auto)},
    {T::Commune, "TServiceRelationProfessionSituation",
     R("IServiceRelationProfessionSituation", Guid("{9097993C-1D4B-4877-A2B8-B70A0404BB63}"), VisibiliteCommune,
       P::Auto)},
    {T::Commune, "TServiceRelationSalles",
     R("IServiceRelationSalles", Guid("{60117620-A6D4-4D8E-A37C-32E2F894FBD8}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceResponsable",
     R("IServiceResponsable", Guid("{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceResponsableGEP",
     R("IServiceResponsableGEP", Guid("{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}"), VisibiliteLocale, P::Local)},
    {T::Commune, "TServiceSalle",
     R("IServiceSalle", Guid("{5ECDC674-1418-451A-B5C2-C7D3A73703AD}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSalleGEP",
     R("IServiceSalleGEP", Guid("{B9ABBA79-DAD9-4FB5-A845-2D789CD2CC18}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSequence",
     R("IServiceSequence", Guid("{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSequenceGrille",
     R("IServiceSequenceGrille", Guid("{6402234B-E533-445B-A3CD-41217ED46C98}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSite",
     R("IServiceSite", Guid("{2EFC789A-666C-4D48-8B2D-37558576B415}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSituation",
     R("IServiceSituation", Guid("{B651A87C-3CB6-4DE4-93E2-0FCE97EE2BC5}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSousItem",
     R("IServiceSousItem", Guid("{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceStatsPageInternet",
     R("IServiceStatsPageInternet", Guid("{0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceStatut",
     R("IServiceStatut", Guid("{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceStatutEleve",
     R("IServiceStatutEleve", Guid("{E5567429-7AEF-40D5-9D95-527099B0D7CB}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceStructureClassePrev",
     R("IServiceStructureClassePrev", Guid("{3889E2EA-50CF-4D4D-95D8-29986C72F204}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSujetDeStage",
     R("IServiceSujetDeStage", Guid("{922B39F8-5052-4271-9D27-A5620A6D7A94}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceSurMatiere",
     R("IServiceSurMatiere", Guid("{8A5C243D-B280-4E1C-B72E-0AA448CEF01C}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceTrajetSite",
     R("IServiceTrajetSite", Guid("{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}"), VisibiliteCommune, P::Auto)},
    {T::Commune, "TServiceVille",
     R("IServiceVille", Guid("{EBB30121-CDF0-490C-B863-C402429402F1}"), VisibiliteCommune, P::Auto, C::SiAbsent),
     R("IServiceVilleLocal", Guid("{E33DDAB6-B04F-493B-AEC5-C64233D44A81}"), VisibiliteLocale, P::Local)},
    {T::Commune, "TServiceZone",
     R("IServiceZone", Guid("{2C25FF07-E67B-4C56-B771-2F43F28226A3}"), VisibiliteCommune, P::Auto)},
    {T::Produit, "TServiceParametresTachesAuto",
     R("IServiceParametresTachesAuto", Guid("{CF57C7A5-8740-4E9E-AA43-DA9570208265}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceParametresProprietes",
     R("IServiceParametresProprietes", Guid("{FB4F7C63-793C-48CE-ADE2-09D4766CB9EA}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceParametresGEP",
     R("IServiceParametresGEP", Guid("{38D736AF-920F-481D-974F-31558AC36F75}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceParametresConfiguration",
     R("IServiceParametresConfiguration", Guid("{6863822B-4D95-4C01-A239-280E8EFEE3B2}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceParametresStatistiques",
     R("IServiceParametresStatistiques", Guid("{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceParametresCalculateur",
     R("IServiceParametresCalculateur", Guid("{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceParametresIdentite",
     R("IServiceParametresIdentite", Guid("{429CF447-69F2-4723-B47A-11E232D59507}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceParametresLibelle",
     R("IServiceParametresLibelle", Guid("{6C6C1451-0190-4D22-87E0-EC9F467B4E52}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceAnnulationCoursDirect",
     R("IServiceAnnulationCoursDirect", Guid("{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TAPICoursNormal",
     R("IServiceCours", Guid("{CAB25FC5-075B-4D99-B885-4C9F9277C09A}"), VisibiliteLocale, P::Local)},
    {T::Produit, "TServiceCoursDirect",
     R("IServiceCours_DirectBasNiveau", Guid("{4682B35F-55CF-4284-8433-0DF6F13A4075}"), VisibiliteProduit, P::Auto),
     R("IServiceCoursDirect", Guid("{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePlacementCoursDirect",
     R("IServicePlacementCoursDirect", Guid("{040F665B-B507-45C3-B8F7-9FA748FEA9C5}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRessourceCoursDirect",
     R("IServiceRessourceCoursDirect", Guid("{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TAPISubstitut",
     R("IServiceSubstitut", Guid("{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}"), VisibiliteLocale, P::Local)},
    {T::Produit, "TServiceSubstitutDirect",
     R("IServiceSubstitutDirect", Guid("{489A7991-1228-4542-A0DE-0C84046A8E97}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceCoursComplexe",
     R("IServiceCoursComplexe", Guid("{3FA386B1-B71A-4EF5-B719-CE96DAF60D63}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceInfosFichiersServeur",
     R("IServiceInfosFichiersServeur", Guid("{D9F72DC9-5A8C-4BFE-BA5F-0248821AC850}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceAbsenceRessource",
     R("IServiceAbsenceRessource", Guid("{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceAlignementMatierePrevisionnel",
     R("IServiceAlignementMatierePrevisionnel", Guid("{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceAlignementPrevisionnel",
     R("IServiceAlignementPrevisionnel", Guid("{D1563B0E-6D02-40F6-AC66-49BA742A5619}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceAnnulationCours",
     R("IServiceAnnulationCours", Guid("{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}"), VisibiliteLocale, P::Local)},
    {T::Produit, "TServiceAutreParticipantConseil",
     R("IServiceAutreParticipantConseil", Guid("{06F04978-EB79-490F-AC8C-2B2BD58DE497}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceClasse",
     R("IServiceClasse", Guid("{762CCFC5-4394-40AC-970E-2153198B3CDC}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceConseilDeClasse",
     R("IServiceConseilDeClasse", Guid("{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceContrainteMatiereClasse",
     R("IServiceContrainteMatiereClasse", Guid("{D1879DE9-3582-40E9-9D2B-819A26591A69}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceConvocationConseil",
     R("IServiceConvocationConseil", Guid("{43EC435C-AB80-4205-AC19-429C12155118}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceCoursConseilDeClasse",
     R("IServiceCoursConseilDeClasse", Guid("{1EA36FDF-26BA-46FF-A847-B04CE355014E}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceCoursGenantSession",
     R("IServiceCoursGenantSession", Guid("{B11146B5-9BF3-4B85-BC26-09D38896437C}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceCoursPrevisionnel",
     R("IServiceCoursPrevisionnel", Guid("{2DDCA35D-52A8-4930-89A1-961454EC5886}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceDisponibilite",
     R("IServiceDisponibilite", Guid("{19D1F152-B9A9-472B-96C7-BC11C0166F2D}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceDisponibiliteRencontre",
     R("IServiceDisponibiliteRencontre", Guid("{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceEleve",
     R("IServiceEleve", Guid("{14B48CBA-A5D1-4050-8BEE-93F20885F73A}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceEleveGEP",
     R("IServiceEleveGEP", Guid("{7D1DE729-F829-4D25-A351-3D78B6F3A28D}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceFamille",
     R("IServiceFamille", Guid("{2738955B-6FD1-4D14-B1C0-5ABE12ED1A8C}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceGroupe",
     R("IServiceGroupe", Guid("{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceHoraireSession",
     R("IServiceHoraireSession", Guid("{33749F90-D1BC-4D9D-9218-3D0B08B30716}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceIndisponibiliteConseil",
     R("IServiceIndisponibiliteConseil", Guid("{4C783FA4-14B4-4411-B9B8-477ADBB88E74}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceIndisponibiliteParticipantConseil",
     R("IServiceIndisponibiliteParticipantConseil", Guid("{FEAC06EA-9D4D-4029-938D-F8758E73CE65}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceJourFerie",
     R("IServiceJourFerie", Guid("{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceLibelleCours",
     R("IServiceLibelleCours", Guid("{03941B19-F3F2-405B-B1E1-35AF189E5C7F}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceMEF",
     R("IServiceMEF", Guid("{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceModalite",
     R("IServiceModalite", Guid("{30A8D099-E920-47BA-9367-99E1294D2BFB}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceModificationRessource",
     R("IServiceModificationRessource", Guid("{739A4422-6E7A-4157-A6CB-09D59570DECB}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceMotifAbsenceRessource",
     R("IServiceMotifAbsenceRessource", Guid("{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePartieDeClasse",
     R("IServicePartieDeClasse", Guid("{D76966B2-6BD9-492E-AA88-237EAA35719E}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePartition",
     R("IServicePartition", Guid("{42B571D1-7D39-4F87-A516-84BB0797D0BF}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePeriodeNotation",
     R("IServicePeriodeNotation", Guid("{F9FA7B1D-B8F5-4B1F-AD2C-FA9EF10EADD7}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePoleDisciplinaire",
     R("IServicePoleDisciplinaire", Guid("{8DE94C4B-2944-43C4-954E-F186EDB74A1D}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePonderation",
     R("IServicePonderation", Guid("{D9627821-9CAD-48E0-B6F9-CC8A76104839}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePrefsOptim",
     R("IServicePrefsOptim", Guid("{93658BE7-7297-4183-A5F2-A4D966B6E703}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePresidentConseil",
     R("IServicePresidentConseil", Guid("{FEBDDB32-0C42-4E55-BDF4-F06A19529549}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePrioriteRessourceGroupeDeSalles",
     R("IServicePrioriteRessourceGroupeDeSalles", Guid("{DB18A7E2-A7C1-484E-93DA-7F670D8BA33E}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceProfesseurPrevisionnel",
     R("IServiceProfesseurPrevisionnel", Guid("{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServicePublication",
     R("IServicePublication", Guid("{327575B5-DF18-43E0-B2BD-0025C48DCA84}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationAbsenceProf",
     R("IServiceRelationAbsenceProf", Guid("{71AC478E-A146-4431-98B6-4798DDB1662C}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationAssouplissementMatiereRessource",
     R("IServiceRelationAssouplissementMatiereRessource", Guid("{8367DF09-EDF5-4359-881A-2FA04CDF98FD}"),
       VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationClasseMatiere",
     R("IServiceRelationClasseMatiere", Guid("{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationClasseMEF",
     R("IServiceRelationClasseMEF", Guid("{14E5030D-8855-4204-982A-DBF5D9F9E611}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationClassePrevMef",
     R("IServiceRelationClassePrevMef", Guid("{8113E98E-CCAA-4638-B563-863C2A362154}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationClasseSessionRencontre",
     R("IServiceRelationClasseSessionRencontre", Guid("{C358259E-BC7C-46A3-B2B7-5A7005B48076}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationCoursEtiquette",
     R("IServiceRelationCoursEtiquette", Guid("{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationCoursServiceGEP",
     R("IServiceRelationCoursServiceGEP", Guid("{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationCoursSubstitut",
     R("IServiceRelationCoursSubstitut", Guid("{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationDisciplineStructurePRV",
     R("IServiceRelationDisciplineStructurePRV", Guid("{5D8ABAA7-A238-4B6A-9607-B008E95CB508}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationDivisionMEFGEP",
     R("IServiceRelationDivisionMEFGEP", Guid("{7917AE32-50C3-4A7F-9E26-FD0CBE549203}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationFamille",
     R("IServiceRelationFamille", Guid("{F18DA70A-727D-42B2-A5F6-F686E26035AC}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationGroupeComposante",
     R("IServiceRelationGroupeComposante", Guid("{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationGroupeDivisionGEP",
     R("IServiceRelationGroupeDivisionGEP", Guid("{45D56131-2D48-4FD7-86E3-0FD3CBBFDB75}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationGroupeEleveGEP",
     R("IServiceRelationGroupeEleveGEP", Guid("{627D5B76-A349-42CC-8552-18D5E3E7C081}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationMatiereEleve",
     R("IServiceRelationMatiereEleve", Guid("{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationMatiereEleveGEP",
     R("IServiceRelationMatiereEleveGEP", Guid("{7658605A-A9BB-4068-87AC-EC0C929E89E7}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationMatiereMEF",
     R("IServiceRelationMatiereMEF", Guid("{9DBEB487-DF9B-487C-8907-AE668991927B}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationMatiereMEFGEP",
     R("IServiceRelationMatiereMEFGEP", Guid("{DC48D1B2-1B29-4F97-BD6A-89CBC8A5CF6B}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationPartiesDeClasse",
     R("IServiceRelationPartiesDeClasse", Guid("{B6E25374-26CB-4CB5-A893-938F9D558D52}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationProfAHE",
     R("IServiceRelationProfAHE", Guid("{B87B4740-5939-4C16-AE87-9DC7BBAC00FD}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationProfesseurPrevisionnel",
     R("IServiceRelationProfesseurPrevisionnel", Guid("{69B556DE-F65D-4E80-9695-06D8325061A6}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationProfesseurProfesseurGEP",
     R("IServiceRelationProfesseurProfesseurGEP", Guid("{E753B1D7-3F08-4AB0-BAF1-978FB9396E0E}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationProfMatiere",
     R("IServiceRelationProfMatiere", Guid("{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationProfNiveau",
     R("IServiceRelationProfNiveau", Guid("{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationProfPoleDisciplinaire",
     R("IServiceRelationProfPoleDisciplinaire", Guid("{CFBA04D8-D7CE-4658-965B-7F4A39F58054}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationProfsIncompatibles",
     R("IServiceRelationProfsIncompatibles", Guid("{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationRelationsMatiereMEF",
     R("IServiceRelationRelationsMatiereMEF", Guid("{97DC1C6C-3E25-4044-86EC-FD402FA000E6}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationRemplacantMatiere",
     R("IServiceRelationRemplacantMatiere", Guid("{A9B3630B-3273-4658-A68B-BFA5606D4382}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationRencontreResponsable",
     R("IServiceRelationRencontreResponsable", Guid("{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationRessourceEleve",
     R("IServiceRelationRessourceEleve", Guid("{0A882881-09F7-4936-BF1F-26406E10EC8C}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationServicePrevisionnelMatiereMEF",
     R("IServiceRelationServicePrevisionnelMatiereMEF", Guid("{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}"),
       VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceRelationServicesPrevisionnels",
     R("IServiceRelationServicesPrevisionnels", Guid("{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationSessionRencontreProfSalle",
     R("IServiceRelationSessionRencontreProfSalle", Guid("{F67406AD-C152-49B5-B608-6522E4F97182}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationStructureMatiereMEF",
     R("IServiceRelationStructureMatiereMEF", Guid("{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRelationStructureServiceClassePrev",
     R("IServiceRelationStructureServiceClassePrev", Guid("{94591D7B-16ED-42D3-9B13-E735F6F0EE61}"), VisibiliteProduit,
       P::Auto)},
    {T::Produit, "TServiceRencontre",
     R("IServiceRencontre", Guid("{88B8F93E-CD40-4D06-9F3A-7BF01994287C}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceResponsablesEleve",
     R("IServiceResponsablesEleve", Guid("{70670738-FBC1-4C3F-BF75-0570468AC74B}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceResponsablesEleveGEP",
     R("IServiceResponsablesEleveGEP", Guid("{A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}"), VisibiliteLocale, P::Local)},
    {T::Produit, "TServiceSaisiePrecision",
     R("IServiceSaisiePrecision", Guid("{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceServiceGEP",
     R("IServiceServiceGEP", Guid("{D411D22E-F031-4A01-AE14-FC6CE71C9DC5}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceServicePrevisionnel",
     R("IServiceServicePrevisionnel", Guid("{76FC294B-8092-464C-A53E-8FBB0F46B77B}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceSessionConseil",
     R("IServiceSessionConseil", Guid("{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceSessionRencontre",
     R("IServiceSessionRencontre", Guid("{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceSousFamille",
     R("IServiceSousFamille", Guid("{A2F736F8-9D7C-443D-A1F3-B922DAF630D9}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceStructurePRV",
     R("IServiceStructurePRV", Guid("{F0771858-9D35-4085-A0C3-90E5C10DDB60}"), VisibiliteProduit, P::Auto)},
    {T::Produit, "TServiceViolation",
     R("IServiceViolation", Guid("{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}"), VisibiliteProduit, P::Auto)},
    {T::Serveur, "TServiceGestionProxies",
     R("IServiceGestionProxies", Guid("{0EC02013-FAA4-4916-BCD2-556B43D6F34E}"), VisibiliteLocale, P::Auto)},
    {T::FichierExterne, "TServiceFichierExterne",
     R("IServiceFichierExterne", Guid("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}"), VisibiliteLocale, P::Local)},
};

std::map<std::string, TFabriqueServiceLocal>& Fabriques() {
  static std::map<std::string, TFabriqueServiceLocal> fabriques;
  return fabriques;
}

// The product's parameter services, created with the list, the net base and the in-memory base.
template <class S>
void EnregistrerServiceZYV(const char* AClasse) {
  TFabriquesServicesLocaux::Enregistrer(
      AClasse, [](const TContexteServicesLocaux& c) { Creer<S>(c.Liste, c.NetBase, c.BaseXi); });
}

[[maybe_unused]] const bool GServicesParametresEnregistres = [] {
  EnregistrerServiceZYV<TServiceParametresTachesAuto>("TServiceParametresTachesAuto");
  EnregistrerServiceZYV<TServiceParametresProprietes>("TServiceParametresProprietes");
  EnregistrerServiceZYV<TServiceParametresGEP>("TServiceParametresGEP");
  EnregistrerServiceZYV<TServiceParametresConfiguration>("TServiceParametresConfiguration");
  EnregistrerServiceZYV<TServiceParametresStatistiques>("TServiceParametresStatistiques");
  EnregistrerServiceZYV<TServiceParametresCalculateur>("TServiceParametresCalculateur");
  EnregistrerServiceZYV<TServiceParametresIdentite>("TServiceParametresIdentite");
  EnregistrerServiceZYV<TServiceParametresLibelle>("TServiceParametresLibelle");
  return true;
}();

TBaseXi* BaseXiZYVVerifiee(TBaseXi* ABaseXi) {
  if (!ConversionDynamique<TBaseXiZYV>(ABaseXi)) throw EInvalidCast(MsgTranstypageIncorrect);
  return ABaseXi;
}

}  // namespace

std::span<const TLigneServiceLocal> LignesServicesLocaux() { return GLignes; }

std::vector<const TLigneServiceLocal*> LignesServicesLocaux(TypePartieServicesLocaux APartie) {
  std::vector<const TLigneServiceLocal*> lignes;
  for (const TLigneServiceLocal& ligne : GLignes)
    if (ligne.Partie == APartie) lignes.push_back(&ligne);
  return lignes;
}

const TLigneServiceLocal* LigneServiceLocal(const std::string& AClasse) {
  for (const TLigneServiceLocal& ligne : GLignes)
    if (AClasse == ligne.Classe) return &ligne;
  return nullptr;
}

void TFabriquesServicesLocaux::Enregistrer(const std::string& AClasse, TFabriqueServiceLocal AFabrique) {
  Fabriques()[AClasse] = std::move(AFabrique);
}

TFabriqueServiceLocal TFabriquesServicesLocaux::Chercher(const std::string& AClasse) {
  auto it = Fabriques().find(AClasse);
  return it == Fabriques().end() ? nullptr : it->second;
}

void TServiceLocalFactice::DefinirProxies() {
  for (const TEnregistrementProxyLocal* e : {&FLigne.Premier, &FLigne.Second}) {
    if (!e->Interface) continue;
    if (e->Condition == C::SiAbsent && ListeProxies()->ProxyRecense(e->Guid)) continue;
    AjouterProxy(e->Guid, IPtr<IProxyServiceInvocable>(Creer<TProxyServiceLocal>()), e->Masque);
  }
}

void CreerServiceLocal(const TLigneServiceLocal& ALigne, const TContexteServicesLocaux& AContexte) {
  if (TFabriqueServiceLocal fabrique = TFabriquesServicesLocaux::Chercher(ALigne.Classe))
    fabrique(AContexte);
  else
    Creer<TServiceLocalFactice>(AContexte.Liste, ALigne);
}

TProxiesServicesLocauxDrv::TProxiesServicesLocauxDrv(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                     TCreateurServiceLocal ACreateur)
    : FContexte{this, ANetBase, ABaseXi, nullptr},
      FCreateur(ACreateur ? std::move(ACreateur) : TCreateurServiceLocal(&CreerServiceLocal)) {
  CreerServicesDeLaPartie(TypePartieServicesLocaux::Commune);
}

void TProxiesServicesLocauxDrv::CreerServicesDeLaPartie(TypePartieServicesLocaux APartie) {
  for (const TLigneServiceLocal* ligne : LignesServicesLocaux(APartie)) FCreateur(*ligne, FContexte);
}

TProxiesServicesLocauxZYV::TProxiesServicesLocauxZYV(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                     TCreateurServiceLocal ACreateur)
    : TProxiesServicesLocauxDrv(BaseXiZYVVerifiee(ABaseXi), ANetBase, std::move(ACreateur)) {
  CreerServicesDeLaPartie(TypePartieServicesLocaux::Produit);
}

void CreerServiceFichierExterne(const TContexteServicesLocaux& AContexte, const TCreateurServiceLocal& ACreateur) {
  for (const TLigneServiceLocal* ligne : LignesServicesLocaux(TypePartieServicesLocaux::FichierExterne))
    ACreateur ? ACreateur(*ligne, AContexte) : CreerServiceLocal(*ligne, AContexte);
}

}  // namespace nv

NV_SERIALISABLE(nv::TProxiesServicesLocauxDrv)
NV_SERIALISABLE(nv::TProxiesServicesLocauxZYV)
