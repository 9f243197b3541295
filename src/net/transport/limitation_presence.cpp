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

TClassLimitationDemandeDePresence::TClassLimitationDemandeDePresence() = default;

TDateTime TClassLimitationDemandeDePresence::Maintenant() const { return FHorloge(); }

bool TClassLimitationDemandeDePresence::EnLimitation(uint32_t ASource) const {
  const auto s = FSources.find(ASource);
  return s != FSources.end() && s->second.EnLimitation;
}

TClassLimitationDemandeDePresence::TypeCompteSource* TClassLimitationDemandeDePresence::Compte(uint32_t ASource,
                                                                                               int64_t ASeconde) {
  if (const auto s = FSources.find(ASource); s != FSources.end()) return &s->second;
  if (FSources.size() >= NombreMaxSourcesPresence)
    std::erase_if(FSources, [ASeconde](const auto& AEntree) {
      return !AEntree.second.EnLimitation && AEntree.second.SecondeCourante != ASeconde;
    });
  if (FSources.size() >= NombreMaxSourcesPresence) return nullptr;
  return &FSources[ASource];
}

bool TClassLimitationDemandeDePresence::AutoriserSignalerPresence(uint32_t ASource) {
  const TDateTime maintenant = Maintenant();
  const int64_t s = Seconde(maintenant);
  TypeCompteSource* c = Compte(ASource, s);
  if (!c) return false;
  if (c->EnLimitation) {
    const double ecoulees = (maintenant - c->DebutLimitation) * SecondesParJour;
    if (ecoulees <= static_cast<double>(FDelaiLimitationPourLesDemandesDePresenceEnSecondes) + 1e-3) return false;
    c->EnLimitation = false;
    c->SecondeCourante = s;
    c->NombreDansSecondeCourante = 0;
    return true;
  }
  if (s != c->SecondeCourante) {
    c->SecondeCourante = s;
    c->NombreDansSecondeCourante = 0;
    return true;
  }
  ++c->NombreDansSecondeCourante;
  if (c->NombreDansSecondeCourante > FNombreSignalerPresenceParSecondeMaximum) {
    c->EnLimitation = true;
    c->DebutLimitation = maintenant;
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
