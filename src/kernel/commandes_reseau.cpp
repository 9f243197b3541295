// Commands, notifications, composite commands and the reading of commands from outside input.
#include "kernel/commandes_reseau.h"

#include <string>

#include "kernel/comportements_reseau.h"
#include "kernel/interlocuteurs.h"

namespace nv {

TCommandeReseau::TCommandeReseau(TInterlocuteur* AInterlocuteur) : TOrdreReseau(AInterlocuteur) {
  SetAvecReponse(false);
}

TNotificationReseau::TNotificationReseau()
    : TCommandeReseau(TGestionnaireInterlocuteurs::GetInterlocuteurClientsLogues()) {}

// ---------------------------------------------------------------------------------------------------
// TCommandeReseauComposee

namespace {

// The depth of composite commands being read on this thread.
thread_local int32_t GProfondeurComposees = 0;

class TNiveauComposee {
 public:
  TNiveauComposee() {
    if (GProfondeurComposees >= ProfondeurObjetsMax)
      throw EFormatterError(FormaterMessage(MsgObjetsTropImbriques, {std::to_string(ProfondeurObjetsMax)}));
    ++GProfondeurComposees;
  }
  ~TNiveauComposee() { --GProfondeurComposees; }
  TNiveauComposee(const TNiveauComposee&) = delete;
  TNiveauComposee& operator=(const TNiveauComposee&) = delete;
};

}  // namespace

TCommandeReseauComposee::TCommandeReseauComposee(bool AAvecReponse, TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  SetAvecReponse(AAvecReponse);
}

void TCommandeReseauComposee::AjouterSousCommande(TCommandeReseau* aSousCommande) {
  if (!aSousCommande) return;
  // The list frees it: the collector must not.
  if (aSousCommande->EstTemporaire()) aSousCommande->SetEstTemporaire(false);
  FSousCommandes.Add(aSousCommande);
}

TCommandeReseau* TCommandeReseauComposee::SousCommande(int32_t AIndice) const {
  return static_cast<TCommandeReseau*>(FSousCommandes.Items(AIndice));
}

void TCommandeReseauComposee::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  for (int32_t i = 0; i < FSousCommandes.Count(); ++i)
    SousCommande(i)->Executer(TComportementLocal::ClasseComportement(), 0);
}

void TCommandeReseauComposee::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->WriteInteger(FSousCommandes.Count());
  for (int32_t i = 0; i < FSousCommandes.Count(); ++i) AFormatter->SerialiserObjet(SousCommande(i), AFormat);
}

void TCommandeReseauComposee::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  TNiveauComposee niveau;
  FSousCommandes.Clear();
  int32_t nombre = 0;
  if (AFormatter->ReadInteger(nombre) < 0) throw EReadError(MsgErreurLectureFlux);
  // Each sub-command takes at least its 4-byte class name: a count the stream cannot hold is corrupt.
  const int64_t reste = OctetsRestants(AFormatter);
  if (nombre < 0 || static_cast<int64_t>(nombre) * 4 > reste)
    throw EReadError(FormaterMessage(MsgNombreSousCommandesInvalide, {std::to_string(nombre)}));
  for (int32_t i = 0; i < nombre; ++i) {
    UniqueObjet<TCommandeReseau> sousCommande = LireCommandeReseau(AFormatter, AFormat);
    AjouterSousCommande(sousCommande.release());
  }
}

// ---------------------------------------------------------------------------------------------------
// Reading commands

UniqueObjet<TCommandeReseau> LireCommandeReseau(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                                const TClasse& AClasseAttendue, TInterlocuteur* AInterlocuteur) {
  // A command class at or below AClasseAttendue: the lower of the two bounds the classes accepted.
  const TClasse& borne =
      AClasseAttendue.HeriteDe(TCommandeReseau::ClasseStatique()) ? AClasseAttendue : TCommandeReseau::ClasseStatique();
  if (!borne.HeriteDe(AClasseAttendue))
    throw Exception("LireCommandeReseau : la classe attendue n'est pas une classe de commandes");
  UniqueObjet<TOrdreReseau> ordre =
      LireOrdreReseauDeClasse(AFormatter, AFormat, AInterlocuteur, borne, MsgPasUneCommandeReseau);
  return UniqueObjet<TCommandeReseau>(static_cast<TCommandeReseau*>(ordre.release()));
}

void DeclarerCommandesReseau() {
  DeclarerOrdresReseau();
  TCommandeReseau::DeclarerMetaInfoClasse();
  TNotificationReseau::DeclarerMetaInfoClasse();
  TCommandeReseauComposee::DeclarerMetaInfoClasse();
  TNotificationsReseau::DeclarerMetaInfoClasse();
}

namespace {
[[maybe_unused]] const bool GCommandesReseauDeclarees = (DeclarerCommandesReseau(), true);
}  // namespace

}  // namespace nv
