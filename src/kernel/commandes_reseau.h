// Commands: orders that expect no reply. A notification is a command addressed to all logged-in
// clients; a composite command carries a list of commands and runs them one after the other; the
// bundle of notifications that the network notifier sends is a composite notification.
//
// Wire forms (after the class name and the request of an order, ordres_reseau.h):
//   composite request: Integer count n, then the n sub-commands, each through the formatter's object
//     writer with the same format (its class name, then its own request);
//   composite reply: nothing at all (not even parameter 0).
//
// Outside input: `LireCommandeReseau` reads a class name and creates the object only when the name
// designates a command class (a descendant of the expected class registered as an order); any other
// name is refused with EFormatterError before anything is created. The composite reader reads its
// sub-commands that way, checks the count before building anything and refuses composites nested
// deeper than ProfondeurObjetsMax.
//
// Ownership: a composite owns its sub-commands (they are taken back from the garbage collector when
// added, so that only the composite frees them); the composite itself follows the order's rule
// (created temporary, freed by whoever created it). Threads: main thread only.
#pragma once

#include <cstdint>

#include "core/liste_objets.h"
#include "kernel/ordres_reseau.h"

namespace nv {

inline constexpr const char* MsgPasUneCommandeReseau =
    "Un objet de classe %s a été lu à la place d'une commande réseau";
inline constexpr const char* MsgNombreSousCommandesInvalide = "Nombre de sous-commandes invalide : %s";

// An order that wishes no reply.
class TCommandeReseau : public TOrdreReseau {
  NV_ORDRE_RESEAU(TCommandeReseau, TOrdreReseau)
 public:
  explicit TCommandeReseau(TInterlocuteur* AInterlocuteur = nullptr);
};

// A command to all logged-in clients.
class TNotificationReseau : public TCommandeReseau {
  NV_ORDRE_RESEAU(TNotificationReseau, TCommandeReseau)
 public:
  // Toward the logged-in clients (GetInterlocuteurClientsLogues).
  TNotificationReseau();
  // The constructor of the readers: toward AInterlocuteur (nil for the default one), as any order.
  explicit TNotificationReseau(TInterlocuteur* AInterlocuteur) : TCommandeReseau(AInterlocuteur) {}
};

class TCommandeReseauComposee : public TCommandeReseau {
  NV_ORDRE_RESEAU(TCommandeReseauComposee, TCommandeReseau)
 public:
  explicit TCommandeReseauComposee(TInterlocuteur* AInterlocuteur = nullptr)
      : TCommandeReseauComposee(false, AInterlocuteur) {}
  TCommandeReseauComposee(bool AAvecReponse, TInterlocuteur* AInterlocuteur);

  // Appends the command and takes it over (nil is ignored).
  void AjouterSousCommande(TCommandeReseau* aSousCommande);
  int32_t NombreSousCommandes() const { return FSousCommandes.Count(); }
  TCommandeReseau* SousCommande(int32_t AIndice) const;

  // Runs every sub-command in list order in this process (local behaviour, no special rights); their
  // results are ignored and the composite's own result stays empty.
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Replaces the list with the sub-commands read.
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}
  void DeserialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}

 private:
  TObjectList FSousCommandes{true};
};

// The bundle of notifications the network notifier sends.
class TNotificationsReseau : public TCommandeReseauComposee {
  NV_ORDRE_RESEAU(TNotificationsReseau, TCommandeReseauComposee)
 public:
  explicit TNotificationsReseau(TInterlocuteur* aInterlocuteur = nullptr)
      : TCommandeReseauComposee(false, aInterlocuteur) {}
};

// Reads a command whose class is AClasseAttendue or one of its descendants (see the top of this file):
// the new command (with AInterlocuteur, nil for the default one), its content read in AFormat. The
// stream errors are raised while it reads; a failed read frees the command and lets the error go on.
UniqueObjet<TCommandeReseau> LireCommandeReseau(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                                const TClasse& AClasseAttendue = TCommandeReseau::ClasseStatique(),
                                                TInterlocuteur* AInterlocuteur = nullptr);

// Declares the command classes in the registry (done at start-up; callable again after the registry
// was finalised).
void DeclarerCommandesReseau();

}  // namespace nv
