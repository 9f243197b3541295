// The services of the timetable tables and of the last shared tables (rooms, sites, towns, statuses,
// forecast class structures, the small reference lists), one row each with its class, interface, GUID,
// number of methods, client-kind mask and whether it may only be called inside the server, checked
// against what the program holds:
// - the local proxy lists' rows made from the bases' manifests (the shared and the product parts): a row
//   of that class registers that interface under that GUID with that mask, as a local-only proxy exactly
//   when the service is local only (a second, local interface of a service is a row of its own here);
// - the interface's declaration, found by its GUID (the remote service layer's registry, else the
//   declaration of the interface type a manifest row names), holds exactly that number of methods;
//   the interfaces still being completed are listed apart, and each must indeed be short of methods
//   (or undeclared), so that an interface made whole fails until it leaves that list;
// - no GUID is given to two services.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "bases/manifeste_zyv.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

// One expected row. Class and interface together identify it, since a class may fill two rows:
// TServiceVille has one for IServiceVille and one for IServiceVilleLocal. It holds plain literals
// and numbers, so the whole table can be a compile-time constant; the GUID stays text here and is
// parsed by each test that needs it.
struct TServiceAttendu {
  const char* Classe;
  // Also names the test case (see NomDuCas), so it must be unique in the table and usable as a
  // googletest name: letters, digits and underscores.
  const char* Interface;
  const char* Guid;
  // Counts the inherited methods as well as the interface's own, but not the three of IInterface.
  int32_t Methodes;
  // Compared as a whole, not bit by bit: a row expecting 0xA fails if the registration says 2,
  // although that bit is common to both.
  uint32_t Masque;
  // Checked in both directions: true demands a local proxy, false demands that the proxy is not a
  // local one.
  bool LocalSeulement;
};
// The case's name in the test's listing, rather than its bytes, which hold addresses.
void PrintTo(const TServiceAttendu& AService, std::ostream* ASortie) { *ASortie << AService.Interface; }

// Each row gives one case to each of the two parameterised tests below, and NoGuidTwice walks the
// whole table. To cover another service, add its row here; no other list in these tests has to
// follow. A class that offers a second interface gets a second row, with that interface's own
// GUID, count, mask and local flag.
constexpr TServiceAttendu ServicesAttendus[] = {
    // The services of the last shared tables.
    {"TServiceResponsableGEP", "IServiceResponsableGEP", "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}", 26, 0x80000000u,
     true},
    {"TServiceSalle", "IServiceSalle", "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}", 16, 0xAu, false},
    {"TServiceSalleGEP", "IServiceSalleGEP", "{B9ABBA79-DAD9-4FB5-A845-2D789CD2CC18}", 5, 0xAu, false},
    {"TServiceSite", "IServiceSite", "{2EFC789A-666C-4D48-8B2D-37558576B415}", 12, 0xAu, false},
    {"TServiceTrajetSite", "IServiceTrajetSite", "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}", 8, 0xAu, false},
    {"TServiceVille", "IServiceVille", "{EBB30121-CDF0-490C-B863-C402429402F1}", 6, 0xAu, false},
    {"TServiceVille", "IServiceVilleLocal", "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}", 1, 0x80000000u, true},
    {"TServiceSituation", "IServiceSituation", "{B651A87C-3CB6-4DE4-93E2-0FCE97EE2BC5}", 6, 0xAu, false},
    {"TServiceStatut", "IServiceStatut", "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}", 5, 0xAu, false},
    {"TServiceStatutEleve", "IServiceStatutEleve", "{E5567429-7AEF-40D5-9D95-527099B0D7CB}", 6, 0xAu, false},
    {"TServiceStructureClassePrev", "IServiceStructureClassePrev", "{3889E2EA-50CF-4D4D-95D8-29986C72F204}", 10, 0xAu,
     false},
    {"TServiceSequence", "IServiceSequence", "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}", 4, 0xAu, false},
    {"TServiceSequenceGrille", "IServiceSequenceGrille", "{6402234B-E533-445B-A3CD-41217ED46C98}", 4, 0xAu, false},
    {"TServiceSousItem", "IServiceSousItem", "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}", 5, 0xAu, false},
    {"TServiceStatsPageInternet", "IServiceStatsPageInternet", "{0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}", 4, 0xAu,
     false},
    {"TServiceSujetDeStage", "IServiceSujetDeStage", "{922B39F8-5052-4271-9D27-A5620A6D7A94}", 5, 0xAu, false},
    {"TServiceSurMatiere", "IServiceSurMatiere", "{8A5C243D-B280-4E1C-B72E-0AA448CEF01C}", 5, 0xAu, false},
    {"TServiceZone", "IServiceZone", "{2C25FF07-E67B-4C56-B771-2F43F28226A3}", 5, 0xAu, false},
    // The services of the timetable tables.
    {"TServiceAnnulationCours", "IServiceAnnulationCours", "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}", 3, 0x80000000u,
     true},
    {"TAPICoursNormal", "IServiceCours", "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}", 71, 0x80000000u, true},
    {"TServiceLibelleCours", "IServiceLibelleCours", "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}", 4, 2u, false},
    {"TServiceModificationRessource", "IServiceModificationRessource", "{739A4422-6E7A-4157-A6CB-09D59570DECB}", 8, 2u,
     false},
    {"TServicePonderation", "IServicePonderation", "{D9627821-9CAD-48E0-B6F9-CC8A76104839}", 8, 2u, false},
    {"TServicePrefsOptim", "IServicePrefsOptim", "{93658BE7-7297-4183-A5F2-A4D966B6E703}", 5, 2u, false},
    {"TServicePrioriteRessourceGroupeDeSalles", "IServicePrioriteRessourceGroupeDeSalles",
     "{DB18A7E2-A7C1-484E-93DA-7F670D8BA33E}", 5, 2u, false},
    {"TServicePublication", "IServicePublication", "{327575B5-DF18-43E0-B2BD-0025C48DCA84}", 6, 2u, false},
    {"TServiceRelationAssouplissementMatiereRessource", "IServiceRelationAssouplissementMatiereRessource",
     "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}", 4, 2u, false},
    {"TServiceRelationCoursEtiquette", "IServiceRelationCoursEtiquette", "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}", 9,
     2u, false},
    {"TServiceRelationCoursServiceGEP", "IServiceRelationCoursServiceGEP", "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}", 7,
     2u, false},
    {"TServiceRelationCoursSubstitut", "IServiceRelationCoursSubstitut", "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}", 3,
     2u, false},
    {"TServiceSaisiePrecision", "IServiceSaisiePrecision", "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}", 14, 2u, false},
    {"TServiceViolation", "IServiceViolation", "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}", 6, 2u, false},
    {"TServiceClasse", "IServiceClasse", "{762CCFC5-4394-40AC-970E-2153198B3CDC}", 50, 2u, false},
    {"TServiceContrainteMatiereClasse", "IServiceContrainteMatiereClasse", "{D1879DE9-3582-40E9-9D2B-819A26591A69}", 10,
     2u, false},
    {"TServiceFamille", "IServiceFamille", "{2738955B-6FD1-4D14-B1C0-5ABE12ED1A8C}", 5, 2u, false},
    {"TServiceGroupe", "IServiceGroupe", "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}", 20, 2u, false},
    {"TServicePartieDeClasse", "IServicePartieDeClasse", "{D76966B2-6BD9-492E-AA88-237EAA35719E}", 14, 2u, false},
    {"TServicePartition", "IServicePartition", "{42B571D1-7D39-4F87-A516-84BB0797D0BF}", 8, 2u, false},
    {"TServiceRelationClasseMatiere", "IServiceRelationClasseMatiere", "{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}", 7, 2u,
     false},
    {"TServiceRelationClasseMEF", "IServiceRelationClasseMEF", "{14E5030D-8855-4204-982A-DBF5D9F9E611}", 4, 2u, false},
    {"TServiceRelationClassePrevMef", "IServiceRelationClassePrevMef", "{8113E98E-CCAA-4638-B563-863C2A362154}", 6, 2u,
     false},
    {"TServiceRelationFamille", "IServiceRelationFamille", "{F18DA70A-727D-42B2-A5F6-F686E26035AC}", 6, 2u, false},
    {"TServiceRelationGroupeComposante", "IServiceRelationGroupeComposante", "{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}",
     5, 2u, false},
    {"TServiceRelationPartiesDeClasse", "IServiceRelationPartiesDeClasse", "{B6E25374-26CB-4CB5-A893-938F9D558D52}", 10,
     2u, false},
    {"TServiceSousFamille", "IServiceSousFamille", "{A2F736F8-9D7C-443D-A1F3-B922DAF630D9}", 5, 2u, false},
    {"TServiceEleve", "IServiceEleve", "{14B48CBA-A5D1-4050-8BEE-93F20885F73A}", 78, 2u, false},
    {"TServiceEleveGEP", "IServiceEleveGEP", "{7D1DE729-F829-4D25-A351-3D78B6F3A28D}", 51, 2u, false},
    {"TServiceRelationDivisionMEFGEP", "IServiceRelationDivisionMEFGEP", "{7917AE32-50C3-4A7F-9E26-FD0CBE549203}", 4,
     2u, false},
    {"TServiceRelationGroupeDivisionGEP", "IServiceRelationGroupeDivisionGEP", "{45D56131-2D48-4FD7-86E3-0FD3CBBFDB75}",
     4, 2u, false},
    {"TServiceRelationGroupeEleveGEP", "IServiceRelationGroupeEleveGEP", "{627D5B76-A349-42CC-8552-18D5E3E7C081}", 4,
     2u, false},
    {"TServiceRelationMatiereEleve", "IServiceRelationMatiereEleve", "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}", 11, 2u,
     false},
    {"TServiceRelationMatiereEleveGEP", "IServiceRelationMatiereEleveGEP", "{7658605A-A9BB-4068-87AC-EC0C929E89E7}", 6,
     2u, false},
    {"TServiceRelationRessourceEleve", "IServiceRelationRessourceEleve", "{0A882881-09F7-4936-BF1F-26406E10EC8C}", 6,
     2u, false},
    {"TServiceResponsablesEleve", "IServiceResponsablesEleve", "{70670738-FBC1-4C3F-BF75-0570468AC74B}", 23, 2u, false},
    {"TServiceResponsablesEleveGEP", "IServiceResponsablesEleveGEP", "{A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}", 13,
     0x80000000u, true},
    {"TServiceAutreParticipantConseil", "IServiceAutreParticipantConseil", "{06F04978-EB79-490F-AC8C-2B2BD58DE497}", 18,
     2u, false},
    {"TServiceConseilDeClasse", "IServiceConseilDeClasse", "{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}", 20, 2u, false},
    {"TServiceConvocationConseil", "IServiceConvocationConseil", "{43EC435C-AB80-4205-AC19-429C12155118}", 7, 2u,
     false},
    {"TServiceCoursConseilDeClasse", "IServiceCoursConseilDeClasse", "{1EA36FDF-26BA-46FF-A847-B04CE355014E}", 8, 2u,
     false},
    {"TServiceCoursGenantSession", "IServiceCoursGenantSession", "{B11146B5-9BF3-4B85-BC26-09D38896437C}", 9, 2u,
     false},
    {"TServiceHoraireSession", "IServiceHoraireSession", "{33749F90-D1BC-4D9D-9218-3D0B08B30716}", 5, 2u, false},
    {"TServiceIndisponibiliteConseil", "IServiceIndisponibiliteConseil", "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}", 8,
     2u, false},
    {"TServiceIndisponibiliteParticipantConseil", "IServiceIndisponibiliteParticipantConseil",
     "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}", 9, 2u, false},
    {"TServicePeriodeNotation", "IServicePeriodeNotation", "{F9FA7B1D-B8F5-4B1F-AD2C-FA9EF10EADD7}", 4, 2u, false},
    {"TServicePresidentConseil", "IServicePresidentConseil", "{FEBDDB32-0C42-4E55-BDF4-F06A19529549}", 18, 2u, false},
    {"TServiceSessionConseil", "IServiceSessionConseil", "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}", 16, 2u, false},
    {"TServiceAbsenceRessource", "IServiceAbsenceRessource", "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}", 15, 2u, false},
    {"TServiceDisponibilite", "IServiceDisponibilite", "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}", 10, 2u, false},
    {"TServiceDisponibiliteRencontre", "IServiceDisponibiliteRencontre", "{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}", 5,
     2u, false},
    {"TServiceJourFerie", "IServiceJourFerie", "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}", 8, 2u, false},
    {"TServiceMotifAbsenceRessource", "IServiceMotifAbsenceRessource", "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}", 7, 2u,
     false},
    {"TServiceRelationAbsenceProf", "IServiceRelationAbsenceProf", "{71AC478E-A146-4431-98B6-4798DDB1662C}", 4, 2u,
     false},
    {"TServiceRelationClasseSessionRencontre", "IServiceRelationClasseSessionRencontre",
     "{C358259E-BC7C-46A3-B2B7-5A7005B48076}", 4, 2u, false},
    {"TServiceRelationRencontreResponsable", "IServiceRelationRencontreResponsable",
     "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}", 5, 2u, false},
    {"TServiceRelationSessionRencontreProfSalle", "IServiceRelationSessionRencontreProfSalle",
     "{F67406AD-C152-49B5-B608-6522E4F97182}", 6, 2u, false},
    {"TServiceRencontre", "IServiceRencontre", "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}", 32, 2u, false},
    {"TServiceSessionRencontre", "IServiceSessionRencontre", "{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}", 14, 2u, false},
    {"TServiceAlignementMatierePrevisionnel", "IServiceAlignementMatierePrevisionnel",
     "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}", 5, 2u, false},
    {"TServiceAlignementPrevisionnel", "IServiceAlignementPrevisionnel", "{D1563B0E-6D02-40F6-AC66-49BA742A5619}", 9,
     2u, false},
    {"TServiceCoursPrevisionnel", "IServiceCoursPrevisionnel", "{2DDCA35D-52A8-4930-89A1-961454EC5886}", 9, 2u, false},
    {"TServiceProfesseurPrevisionnel", "IServiceProfesseurPrevisionnel", "{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}", 25,
     2u, false},
    {"TServiceRelationDisciplineStructurePRV", "IServiceRelationDisciplineStructurePRV",
     "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}", 6, 2u, false},
    {"TServiceRelationProfesseurPrevisionnel", "IServiceRelationProfesseurPrevisionnel",
     "{69B556DE-F65D-4E80-9695-06D8325061A6}", 4, 2u, false},
    {"TServiceRelationServicePrevisionnelMatiereMEF", "IServiceRelationServicePrevisionnelMatiereMEF",
     "{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}", 6, 2u, false},
    {"TServiceRelationServicesPrevisionnels", "IServiceRelationServicesPrevisionnels",
     "{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}", 4, 2u, false},
    {"TServiceRelationStructureServiceClassePrev", "IServiceRelationStructureServiceClassePrev",
     "{94591D7B-16ED-42D3-9B13-E735F6F0EE61}", 4, 2u, false},
    {"TServiceServicePrevisionnel", "IServiceServicePrevisionnel", "{76FC294B-8092-464C-A53E-8FBB0F46B77B}", 37, 2u,
     false},
    {"TServiceStructurePRV", "IServiceStructurePRV", "{F0771858-9D35-4085-A0C3-90E5C10DDB60}", 18, 2u, false},
    {"TServiceMEF", "IServiceMEF", "{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}", 15, 2u, false},
    {"TServiceModalite", "IServiceModalite", "{30A8D099-E920-47BA-9367-99E1294D2BFB}", 8, 2u, false},
    {"TServicePoleDisciplinaire", "IServicePoleDisciplinaire", "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}", 6, 2u, false},
    {"TServiceRelationMatiereMEF", "IServiceRelationMatiereMEF", "{9DBEB487-DF9B-487C-8907-AE668991927B}", 30, 2u,
     false},
    {"TServiceRelationMatiereMEFGEP", "IServiceRelationMatiereMEFGEP", "{DC48D1B2-1B29-4F97-BD6A-89CBC8A5CF6B}", 10, 2u,
     false},
    {"TServiceRelationProfAHE", "IServiceRelationProfAHE", "{B87B4740-5939-4C16-AE87-9DC7BBAC00FD}", 5, 2u, false},
    {"TServiceRelationProfesseurProfesseurGEP", "IServiceRelationProfesseurProfesseurGEP",
     "{E753B1D7-3F08-4AB0-BAF1-978FB9396E0E}", 6, 2u, false},
    {"TServiceRelationProfMatiere", "IServiceRelationProfMatiere", "{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}", 8, 2u,
     false},
    {"TServiceRelationProfNiveau", "IServiceRelationProfNiveau", "{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}", 9, 2u,
     false},
    {"TServiceRelationProfPoleDisciplinaire", "IServiceRelationProfPoleDisciplinaire",
     "{CFBA04D8-D7CE-4658-965B-7F4A39F58054}", 4, 2u, false},
    {"TServiceRelationProfsIncompatibles", "IServiceRelationProfsIncompatibles",
     "{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}", 4, 2u, false},
    {"TServiceRelationRelationsMatiereMEF", "IServiceRelationRelationsMatiereMEF",
     "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}", 4, 2u, false},
    {"TServiceRelationRemplacantMatiere", "IServiceRelationRemplacantMatiere", "{A9B3630B-3273-4658-A68B-BFA5606D4382}",
     4, 2u, false},
    {"TServiceRelationStructureMatiereMEF", "IServiceRelationStructureMatiereMEF",
     "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}", 8, 2u, false},
    {"TServiceServiceGEP", "IServiceServiceGEP", "{D411D22E-F031-4A01-AE14-FC6CE71C9DC5}", 11, 2u, false},
};

// --- the declarations of the interface types the manifests name ------------------------------------------

struct TDeclarationConnue {
  // The type's name as the manifest spells it, compared with the name the expected row gives.
  std::string Nom;
  TGUID Guid;
  // Zero would be a real count, that of an interface adding nothing to IInterface, which is why
  // the missing description needs a negative value. MethodesDeclarees skips such entries.
  int32_t Methodes;  // -1: the type has no description
};

// The methods of a declared interface from slot 3: its ancestors', then its own.
template <class I>
constexpr int32_t NombreMethodes() {
  // The recursion climbs the declared ancestors and stops at IInterface, which counts for nothing
  // because its methods fill slots 0 to 2. An interface with 4 methods of its own, over an
  // ancestor with 2 that derives from IInterface, gives 0 + 2 + 4 = 6. The test is made at compile
  // time so that no description of IInterface is asked for; any other ancestor on the way must
  // have one, or the code does not compile.
  if constexpr (std::is_same_v<I, IInterface>)
    return 0;
  else
    return NombreMethodes<typename TDeclarationInterface<I>::Ancetre>() +
           static_cast<int32_t>(TDeclarationInterface<I>::Methodes::Taille);
}

template <class I>
TDeclarationConnue DeclarationDe(const char* ANom) {
  // Asks at compile time whether the type has a list of methods. When it has none the condition is
  // merely false and the first branch is discarded, so NombreMethodes is not instantiated and a
  // manifest may name an interface that is not described yet.
  if constexpr (requires { typename TDeclarationInterface<I>::Methodes; })
    return {ANom, I::IID, NombreMethodes<I>()};
  else
    return {ANom, I::IID, -1};
}

// Called by the manifests once per row, with the row's kind first. The kind is pasted onto the
// macro's name to choose one of the macros below, so a new kind of row in a manifest needs its own
// NV_STH_LIGNE_ macro here, even an empty one; without it the leftover name does not compile.
#define NV_STH_LIGNE(K, ...) NV_STH_LIGNE_##K(__VA_ARGS__)
// Only the row's last argument matters. It is itself written like a call, and pasting the prefix
// onto its first word turns it into one of the NV_STH_SVC_ macros: Construit(C, S, (IA)) becomes
// NV_STH_SVC_Construit(C, S, (IA)), which is then expanded in its turn. The word Aucun leaves
// nothing.
#define NV_STH_LIGNE_Bloc(Classe, Membre, Args, Forme, Service) NV_STH_SVC_##Service
#define NV_STH_LIGNE_Table(Classe, Membre, Args, Stockage, Service) NV_STH_SVC_##Service
// This kind and the next two add no entry to the list; they are defined so that their rows vanish
// instead of stopping the compilation.
#define NV_STH_LIGNE_Requete(...)
#define NV_STH_LIGNE_RequeteVisu(...)
#define NV_STH_LIGNE_Donnee(...)
// In this kind and the next two the service is the row's sole argument, and it is expanded just as
// for a block or a table.
#define NV_STH_LIGNE_Service(Service) NV_STH_SVC_##Service
#define NV_STH_LIGNE_ServiceServeur(Service) NV_STH_SVC_##Service
#define NV_STH_LIGNE_ServiceFichierExterne(Service) NV_STH_SVC_##Service
#define NV_STH_SVC_Aucun
// Each interface arrives as a parenthesised group, so writing NV_STH_INTERFACE before it makes a
// macro call. (IA, x), (IB, y) gives DeclarationDe<IA>("IA"), DeclarationDe<IB>("IB"), and the
// __VA_OPT__ part disappears when there is just one. The second part handles a single further
// group, so a service names two interfaces at most, as a registration row has two places, Premier
// and Second.
#define NV_STH_SVC_Construit(Classe, Sujet, I1, ...) NV_STH_INTERFACE I1 __VA_OPT__(NV_STH_INTERFACE __VA_ARGS__)
// The same expansion without a Sujet argument: the interfaces start right after the class, and one
// position off would take the wrong argument for an interface.
#define NV_STH_SVC_Factice(Classe, I1, ...) NV_STH_INTERFACE I1 __VA_OPT__(NV_STH_INTERFACE __VA_ARGS__)
#define NV_STH_SVC_FacticeDroits(Classe, Sujet, I1, ...) NV_STH_INTERFACE I1 __VA_OPT__(NV_STH_INTERFACE __VA_ARGS__)
// Keeps the group's first element and drops the others. The comma belongs to the entry: entries
// from successive rows then simply follow one another, and the last comma is allowed in a braced
// list.
#define NV_STH_INTERFACE(I, ...) DeclarationDe<I>(#I),

// Expands both manifests, the shared one first, into one list, rebuilt at each call. An interface
// named by several rows appears several times, with the same GUID and count each time since they
// come from its type, so taking the first match is enough.
std::vector<TDeclarationConnue> DeclarationsDesManifestes() {
  return {NV_MANIFESTE_DRV(NV_STH_LIGNE) NV_MANIFESTE_ZYV(NV_STH_LIGNE)};
}

// The number of methods the program declares for the interface of that GUID; nothing when it declares
// none. The remote service layer's registry answers first; an interface it does not hold (one whose
// service is not built yet, or a local one) is looked for among the types the manifests name.
std::optional<int32_t> MethodesDeclarees(const TGUID& AGuid, const std::string& AInterface) {
  // The lookup is by GUID alone; the name serves only to check what was found.
  if (const TInterfaceDeclaree* declaree = TRegistreInterfacesInvocables::Chercher(AGuid)) {
    // A wrong name is recorded as a failure but the count is still returned, so the caller
    // compares it too. An ASSERT_ macro could not be used here, because it returns without a value
    // and this function has one to return.
    EXPECT_EQ(declaree->Nom, AInterface) << "another interface is declared under that GUID";
    return static_cast<int32_t>(declaree->Methodes.size());
  }
  // The temporary list lives until the loop ends, and the count is returned by value, so nothing
  // refers to it afterwards. An entry with the right GUID but no description is passed over and
  // the search goes on.
  for (const TDeclarationConnue& d : DeclarationsDesManifestes())
    if (d.Guid == AGuid && d.Methodes >= 0) {
      EXPECT_EQ(d.Nom, AInterface) << "another interface is declared under that GUID";
      return d.Methodes;
    }
  // Kept apart from a count of 0, so that the test can report a missing declaration instead of a
  // wrong number.
  return std::nullopt;
}

// The registration of the interface by the row of that class in the shared or the product part; nil
// when there is none.
const TEnregistrementProxyLocal* Enregistrement(const TServiceAttendu& AService) {
  // Taken by reference because the result points inside the row: with a copy, the pointer returned
  // would dangle.
  for (const TLigneServiceLocal& ligne : LignesServicesLocaux()) {
    // Rows of the other parts do not count, even when they register the same class and interface.
    if (ligne.Partie != TypePartieServicesLocaux::Commune && ligne.Partie != TypePartieServicesLocaux::Produit)
      continue;
    // The string view makes this a comparison of characters; comparing two C strings directly
    // would compare their addresses.
    if (std::string_view(ligne.Classe) != AService.Classe) continue;
    // The interface may stand in either place, so IServiceVilleLocal is found whether it is the
    // first or the second of its row. An empty place has a null name, tested first because a
    // string view must not be built from a null pointer. If neither matches, the search continues
    // with the later rows, so a class may have its interfaces spread over several.
    for (const TEnregistrementProxyLocal* e : {&ligne.Premier, &ligne.Second})
      if (e->Interface && std::string_view(e->Interface) == AService.Interface) return e;
  }
  return nullptr;
}

// The interface names the case because the class would not do: the two rows of TServiceVille would
// get the same name, which googletest refuses. A case reads, for example,
// ServicesTablesHoraires/ServiceTableHoraire.DeclarationHasTheMethods/IServiceVilleLocal.
std::string NomDuCas(const ::testing::TestParamInfo<TServiceAttendu>& ACas) { return ACas.param.Interface; }

// Holds no state: a case depends only on its row and on the program's own lists, so the cases can
// run alone or in any order.
class ServiceTableHoraire : public ::testing::TestWithParam<TServiceAttendu> {};

// Compares the registration with the expected row. The row is looked up by class and interface,
// not by GUID, so a wrong GUID shows as a difference rather than as a missing registration.
TEST_P(ServiceTableHoraire, ManifestRowRegistersTheInterface) {
  const TServiceAttendu& s = GetParam();
  const std::optional<TGUID> guid = TGUID::Parse(s.Guid);
  // Stops the case on a malformed GUID, since reading an empty optional further down would be
  // undefined.
  ASSERT_TRUE(guid.has_value()) << s.Guid;
  const TEnregistrementProxyLocal* e = Enregistrement(s);
  // Must stop the case as well, because the checks that follow read through the pointer. They are
  // EXPECT_ checks, so one run reports a wrong GUID, mask and kind together.
  ASSERT_NE(e, nullptr) << "no row of " << s.Classe << " registers " << s.Interface;
  // Both sides are written out by the same function, so the way the table spells the GUID has no
  // effect and a failure prints two readable values.
  EXPECT_EQ(e->Guid.ToString(), guid->ToString());
  EXPECT_EQ(e->Masque, s.Masque);
  // Compares two truth values, so a mismatch either way fails. The message follows from the
  // expected one: when a local proxy was expected, the one found was not local, and the reverse.
  EXPECT_EQ(e->Genre == TypeProxyServiceLocal::Local, s.LocalSeulement)
      << (s.LocalSeulement ? "an automatic proxy for a local-only service" : "a local proxy for a published service");
}

// Checks the declaration independently of the registration: this case can pass while the other
// fails for the same row, which tells a maintainer which side is wrong.
TEST_P(ServiceTableHoraire, DeclarationHasTheMethods) {
  const TServiceAttendu& s = GetParam();
  const std::optional<TGUID> guid = TGUID::Parse(s.Guid);
  ASSERT_TRUE(guid.has_value()) << s.Guid;
  // May itself record a failure, when the GUID leads to an interface of another name; the count is
  // compared all the same.
  const std::optional<int32_t> methodes = MethodesDeclarees(*guid, s.Interface);
  // Separates an interface declared nowhere from one declared with the wrong number of methods,
  // and protects the read of the optional below.
  ASSERT_TRUE(methodes.has_value()) << "no declaration under " << s.Guid;
  EXPECT_EQ(*methodes, s.Methodes);
}

// Without this line the two tests above would have no rows to run on. The rows are copied, which
// is harmless as their strings are literals that last as long as the program.
INSTANTIATE_TEST_SUITE_P(ServicesTablesHoraires, ServiceTableHoraire, ::testing::ValuesIn(ServicesAttendus), NomDuCas);

// Covers what the cases above cannot see, as each of them looks at a single row.
TEST(ServicesTablesHorairesListe, NoGuidTwice) {
  // Holds parsed values rather than text, so the same GUID spelled in two ways would still count
  // as a repeat.
  std::set<TGUID> vus;
  for (const TServiceAttendu& s : ServicesAttendus) {
    const std::optional<TGUID> guid = TGUID::Parse(s.Guid);
    // A GUID that cannot be parsed ends the whole test here, leaving the rows after it unchecked
    // for repeats.
    ASSERT_TRUE(guid.has_value()) << s.Guid;
    // The insertion reports false when the value is already present, so the later of the two rows
    // is the one named. The loop then goes on and reports further repeats in the same run.
    EXPECT_TRUE(vus.insert(*guid).second) << s.Interface << " repeats " << s.Guid;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
