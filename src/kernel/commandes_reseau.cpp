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
  TStream* flux = AFormatter->GetStream();
  const int64_t reste = flux ? flux->Size() - flux->Position() : 0;
  if (nombre < 0 || static_cast<int64_t>(nombre) * 4 > reste)
    throw EReadError(FormaterMessage(MsgNombreSousCommandesInvalide, {std::to_string(nombre)}));
  for (int32_t i = 0; i < nombre; ++i) {
    UniqueObjet<TCommandeReseau> sousCommande = LireCommandeReseau(AFormatter, AFormat);
    AjouterSousCommande(sousCommande.release());
  }
}

// ---------------------------------------------------------------------------------------------------
// Reading commands

namespace {

// Raises the formatter's stream errors for the time of a read.
class TLectureAvecExceptions {
 public:
  explicit TLectureAvecExceptions(IFormatter* AFormatter)
      : FFormatter(AFormatter), FAvant(AFormatter->GetWithExceptions()) {
    FFormatter->SetWithExceptions(true);
  }
  ~TLectureAvecExceptions() { FFormatter->SetWithExceptions(FAvant); }
  TLectureAvecExceptions(const TLectureAvecExceptions&) = delete;
  TLectureAvecExceptions& operator=(const TLectureAvecExceptions&) = delete;

 private:
  IFormatter* FFormatter;
  bool FAvant;
};

// Reads a class name through the formatter's own reading when it has one (a formatter of database
// files resolves its alias names there): its meta-information (nil for "NIL") and the name read.
IPtr<IMetaInfo> LireNomClasse(IFormatter* AFormatter, std::string& ANom) {
  IPtr<IMetaInfo> metaInfo;
  int32_t lu = 0;
  if (auto* formatter = dynamic_cast<TCustomFormatter*>(AFormatter)) {
    lu = formatter->LireMetaInfo(metaInfo);
  } else {
    lu = AFormatter->ReadString(ANom);
    if (lu >= 0 && ANom != NomMetaInfoNil) {
      metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(ANom);
      if (!metaInfo) throw EFormatterError(FormaterMessage(MsgMetaInfoManquantes, {ANom}));
    }
  }
  if (lu < 0) throw EReadError(MsgErreurLectureFlux);
  ANom = metaInfo ? metaInfo->GetNom() : std::string(NomMetaInfoNil);
  return metaInfo;
}

}  // namespace

UniqueObjet<TCommandeReseau> LireCommandeReseau(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                                const TClasse& AClasseAttendue, TInterlocuteur* AInterlocuteur) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  UniqueObjet<TCommandeReseau> commande;
  {
    TVerrouMetaInfo verrou;
    std::string nom;
    IPtr<IMetaInfo> metaInfo = LireNomClasse(AFormatter, nom);
    IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(metaInfo);
    TInstanciateurOrdreReseau* instanciateur = nullptr;
    IPtr<IInstanciateur> trouve;
    if (metaInfoClasse && metaInfoClasse->GetClasse().HeriteDe(AClasseAttendue) &&
        metaInfoClasse->GetClasse().HeriteDe(TCommandeReseau::ClasseStatique())) {
      trouve = Supports<IInstanciateur>(metaInfo);
      instanciateur = dynamic_cast<TInstanciateurOrdreReseau*>(trouve.get());
    }
    if (!instanciateur) throw EFormatterError(FormaterMessage(MsgPasUneCommandeReseau, {nom}));
    commande.reset(static_cast<TCommandeReseau*>(instanciateur->InstancierOrdre(AInterlocuteur)));
  }
  (AFormat ? AFormat : TFSComplet::ClasseFormat())->DeserialiserObjet(commande.get(), AFormatter);
  return commande;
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
