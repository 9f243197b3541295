// The service's status answers read (states in any case, the first text chunk only, the task identifier
// kept once known, errors only for ST_ERREUR, hostile answers refused) and the report of a state and its
// errors, byte-exact, each error reported once.
#include "exchange/stsweb/synchro_sconet.h"

#include <gtest/gtest.h>

#include <string>

namespace nv {
namespace NV_FICHIER {

using enum TypeStatutTacheSynchro;
using enum TypeErreurTacheSynchro;

// Each row gives an answer and the three results expected of one GetInformationsStream call: the
// status, the task identifier (empty when the answer names no task) and the length of the error
// list.
struct TCasStatut {
  const char* Reponse;
  TypeStatutTacheSynchro Statut;
  const char* ID;
  // Not implied by the status: FINI, an unknown word, gives ST_ERREUR with no error, while TimeOut
  // gives one error though its answer holds no erreur element.
  int32_t NombreErreurs;
};

TEST(StatutSynchro, LectureDesReponses) {
  // In the split REUSSI row the first chunk is REU, which matches no state, hence ST_ERREUR. With
  // two tache elements the first identifier, T2, stays. An erreur element outweighs a REUSSI
  // status, as the last row shows.
  const TCasStatut cas[] = {
      {"<r><tache id='T1'><statut>EN_ATTENTE</statut></tache></r>", ST_EN_ATTENTE, "T1", 0},
      {"<r><tache id='T1'><statut>en_cours</statut></tache></r>", ST_EN_COURS, "T1", 0},
      {"<r><tache id='T1'><statut>reussi</statut></tache></r>", ST_REUSSI, "T1", 0},
      {"<r><tache id='T1'><statut>TimeOut</statut></tache></r>", ST_TIMEOUT, "T1", 1},
      {"<r><tache id='T1'><statut>FINI</statut></tache></r>", ST_ERREUR, "T1", 0},
      // the first chunk only: a comment cuts the text, a CDATA section is a chunk of its own
      {"<r><statut>REU<!-- -->SSI</statut></r>", ST_ERREUR, "", 0},
      {"<r><statut><![CDATA[REUSSI]]></statut></r>", ST_REUSSI, "", 0},
      // namespaces: the local names count
      {"<s:r xmlns:s='urn:x'><s:tache s:id='T9'><s:statut>REUSSI</s:statut></s:tache></s:r>", ST_REUSSI, "T9", 0},
      {"<r><tache id='T2'/><tache id='T3'/><statut>EN_COURS</statut></r>", ST_EN_COURS, "T2", 0},
      {"<r><statut>REUSSI</statut><erreur><type>METIER</type><message>m</message></erreur></r>", ST_ERREUR, "", 1},
  };
  for (const TCasStatut& c : cas) {
    // Fresh for each row: the reader keeps an identifier it is given, so a T1 left from an earlier
    // row would hide the T9 expected later.
    std::string id;
    TypeStatutTacheSynchro statut = ST_AUCUN;
    TListeErreursSynchroSconet erreurs;
    TUtilitaireSynchroSconet::GetInformationsStream(c.Reponse, id, statut, erreurs);
    EXPECT_EQ(statut, c.Statut) << c.Reponse;
    EXPECT_EQ(id, c.ID) << c.Reponse;
    EXPECT_EQ(erreurs.GetNombreErreurs(), c.NombreErreurs) << c.Reponse;
  }
}

TEST(StatutSynchro, IdentifiantConnuGarde) {
  // The identifier is both input and output: a non-empty one survives an answer that names another
  // task, here B.
  std::string id = "A";
  TypeStatutTacheSynchro statut = ST_AUCUN;
  TListeErreursSynchroSconet erreurs;
  TUtilitaireSynchroSconet::GetInformationsStream("<r><tache id='B'><statut>EN_COURS</statut></tache></r>", id, statut,
                                                  erreurs);
  EXPECT_EQ(id, "A");
}

TEST(StatutSynchro, ErreursDuService) {
  std::string id;
  TypeStatutTacheSynchro statut = ST_AUCUN;
  TListeErreursSynchroSconet erreurs;
  // The answer declares ISO-8859-1 and carries é as the single byte E9; the escape ends there
  // because t is no hexadecimal digit. The detail must come out converted to the encoding of this
  // source's literals.
  TUtilitaireSynchroSconet::GetInformationsStream(
      "<?xml version='1.0' encoding='ISO-8859-1'?><r><tache id='7'><statut>ERREUR</statut>"
      "<erreur><type>technique</type><code>C1</code><message>Base indisponible</message><detail>d\xe9tail</detail>"
      "</erreur><erreur><type>XML_INVALIDE</type><code>C2</code><message>m2</message></erreur>"
      "<erreur><type>autre</type></erreur></tache></r>",
      id, statut, erreurs);
  EXPECT_EQ(statut, ST_ERREUR);
  ASSERT_EQ(erreurs.GetNombreErreurs(), 3);
  // Errors are numbered from 1, in the order of the answer.
  EXPECT_EQ(erreurs.GetTypeErreur(1), ETS_TECHNIQUE);
  EXPECT_EQ(erreurs.GetCodeErreur(1), "C1");
  EXPECT_EQ(erreurs.GetMessageErreur(1), "Base indisponible");
  EXPECT_EQ(erreurs.GetDetailErreur(1), "détail");
  // The display label, not the word XML_INVALIDE that the answer holds.
  EXPECT_EQ(erreurs.GetStrTypeErreur(2), "XML Invalide");
  EXPECT_EQ(erreurs.GetDetailErreur(2), "");
  // An unknown type such as "autre" still counts as an error, but without a type.
  EXPECT_EQ(erreurs.GetTypeErreur(3), ETS_AUCUN);
  // beyond the count: empty values
  EXPECT_EQ(erreurs.GetCodeErreur(4), "");
  // 0 lies below the first number and gives the empty value too, as 4 does above the last.
  EXPECT_EQ(erreurs.GetTypeErreur(0), ETS_AUCUN);
}

TEST(StatutSynchro, ReponsesHostiles) {
  // Strings rather than pointers, since one entry is built at run time with 50 << 20 = 52,428,800
  // spaces.
  const std::string hostiles[] = {
      "<!DOCTYPE r [<!ENTITY e 'REUSSI'>]><r><statut>&e;</statut></r>",
      "<!DOCTYPE r SYSTEM 'http://127.0.0.1:1/x.dtd'><r><statut>REUSSI</statut></r>",
      "<r><statut>&inconnue;</statut></r>",
      "<r><tache id='T'><statut>REUSSI</statut></tache>",  // cut
      "<r><statut>REUSSI</statut></r><r/>",
      "<r><statut>REUSSI</statut>" + std::string(50 << 20, ' ') + "</r>",  // 50 MB
      "",
  };
  for (const std::string& h : hostiles) {
    std::string id;
    TypeStatutTacheSynchro statut = ST_AUCUN;
    TListeErreursSynchroSconet erreurs;
    TUtilitaireSynchroSconet::GetInformationsStream(h, id, statut, erreurs);
    // The cut to 80 characters keeps a failure from printing the 50 MB answer.
    EXPECT_EQ(statut, ST_ERREUR) << h.substr(0, 80);
    // Holds for the cut answer too, where the identifier T comes before the break: a refused
    // answer leaves nothing of what was read before the fault.
    EXPECT_EQ(id, "") << h.substr(0, 80);
    ASSERT_EQ(erreurs.GetNombreErreurs(), 1);
    EXPECT_EQ(erreurs.GetTypeErreur(1), ETS_XML_INVALIDE);
  }
}

TEST(StatutSynchro, RapportChaqueErreurUneFois) {
  TListeErreursSynchroSconet erreurs;
  erreurs.AjouterErreur("C1", ETS_METIER, "Message 1", "Détail 1");
  // Number of errors already reported, which StrInfos reads and moves forward; the caller must
  // pass the same variable from call to call.
  int32_t rapportees = 0;
  EXPECT_EQ(TUtilitaireSynchroSconet::StrInfos(ST_ERREUR, erreurs, rapportees),
            "Erreurs\r\n\r\n    Type    : Metier\r\n    Code    : C1\r\n    Message : Message 1\r\n"
            "    Detail  : Détail 1\r\n(*-------------------------------------------------------*)");
  EXPECT_EQ(rapportees, 1);
  // The counter equals the list's length, so only the state's label and the closing rule remain.
  EXPECT_EQ(TUtilitaireSynchroSconet::StrInfos(ST_ERREUR, erreurs, rapportees),
            "Erreurs\r\n(*-------------------------------------------------------*)");
  // With the counter at 1, the next report starts at this second error. Its empty code and detail
  // keep their labelled lines.
  erreurs.AjouterErreur("", ETS_TIMEOUT, "Dépassement du temps autorisé", "");
  EXPECT_EQ(TUtilitaireSynchroSconet::StrInfos(ST_TIMEOUT, erreurs, rapportees),
            "Temps\r\n\r\n    Type    : Dépassement de temps\r\n    Code    : \r\n"
            "    Message : Dépassement du temps autorisé\r\n    Detail  : \r\n"
            "(*-------------------------------------------------------*)");
  EXPECT_EQ(rapportees, 2);
  // Both errors are reported by now, so each state gives its label alone; ST_AUCUN has an empty
  // one, which leaves a blank first line.
  const std::pair<TypeStatutTacheSynchro, const char*> etats[] = {
      {ST_AUCUN, ""}, {ST_EN_ATTENTE, "En attente"}, {ST_EN_COURS, "En cours"}, {ST_REUSSI, "Terminé avec succès"}};
  for (const auto& [etat, texte] : etats)
    EXPECT_EQ(TUtilitaireSynchroSconet::StrInfos(etat, erreurs, rapportees),
              std::string(texte) + "\r\n(*-------------------------------------------------------*)");
}

TEST(StatutSynchro, AttenteInterrompue) {
  IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
  EXPECT_EQ(attente->Etape(), 0);
  // Outside the try block: the interruption must surface at the next Etape, not here.
  attente->Interrompre();
  try {
    attente->Etape();
    // Reached only if Etape returns normally; without it, a missing exception would let the test
    // pass.
    ADD_FAILURE() << "the step of an interrupted wait returned";
  } catch (const EInterruptionSynchro& e) {
    EXPECT_EQ(e.Message(), "Le traitement a été interrompu.");
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
