// The presence limiter.
#include "net/transport/limitation_presence.h"

#include <cmath>

#include "core/horloge.h"

namespace nv {

namespace {

constexpr double SecondesParJour = 86400.0;

// The whole second of the clock a moment falls in.
int64_t Seconde(TDateTime AMoment) { return static_cast<int64_t>(std::floor(AMoment * SecondesParJour + 1e-3)); }

}  // namespace

TClassLimitationDemandeDePresence::TClassLimitationDemandeDePresence() : FDebutLimitation(MaintenantLocal()) {}

TDateTime TClassLimitationDemandeDePresence::Maintenant() const { return FHorloge(); }

bool TClassLimitationDemandeDePresence::AutoriserSignalerPresence() {
  const TDateTime maintenant = Maintenant();
  if (FEnLimitation) {
    const double ecoulees = (maintenant - FDebutLimitation) * SecondesParJour;
    if (ecoulees <= static_cast<double>(FDelaiLimitationPourLesDemandesDePresenceEnSecondes) + 1e-3) return false;
    FEnLimitation = false;
    FSecondeCourante = Seconde(maintenant);
    FNombreDansSecondeCourante = 0;
    return true;
  }
  const int64_t s = Seconde(maintenant);
  if (s != FSecondeCourante) {
    FSecondeCourante = s;
    FNombreDansSecondeCourante = 0;
    return true;
  }
  ++FNombreDansSecondeCourante;
  if (FNombreDansSecondeCourante > FNombreSignalerPresenceParSecondeMaximum) {
    FEnLimitation = true;
    FDebutLimitation = maintenant;
    FSaturations.push_front(maintenant);
    if (FSaturations.size() > NombreMaxSaturationsPresence) FSaturations.pop_back();
  }
  return true;
}

std::string TClassLimitationDemandeDePresence::ProduireChainePourAffichageEvenementLimitationDemandeDePresence() const {
  std::string texte;
  for (TDateTime d : FSaturations) texte += DateEnChaineCourte(d) + " " + HeureEnChaineLongue(d) + ";";
  return texte;
}

std::string TClassLimitationDemandeDePresence::ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence()
    const {
  if (FSaturations.empty()) return std::string();
  std::string html =
      "<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px>"
      "<TR><TD COLSPAN=2 class=titreborddroit>Saturation du serveur sur le réseau local</TD></TR>";
  for (TDateTime d : FSaturations)
    html += "<TR><TD class=contenubordgauche >" + DateEnChaineCourte(d) + "</TD><TD class=contenuborddroit>" +
            HeureEnChaineLongue(d) + "</TD></TR>";
  return html + "</TABLE><BR>";
}

}  // namespace nv
