#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"

#include <exception>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

TGestionnaireInterlocuteurs::~TGestionnaireInterlocuteurs()
{
  try {
    FermerInterlocuteurs();
  } catch (...) {}
}

void TGestionnaireInterlocuteurs::PublierInterlocuteur(const IPtr<TInterlocuteur>& AInterlocuteur)
{
  for (const auto& L : FInterlocuteurs)
    if (L->GetRoles() & AInterlocuteur->GetRoles())
      throw Exception(GestionnaireInterlocuteurs_RS_RoleDejaPublie.Texte());
  FInterlocuteurs.push_back(AInterlocuteur);
}

IPtr<TInterlocuteur> TGestionnaireInterlocuteurs::GetInterlocuteurPublieDeRole(uint32_t ARole)
{
  for (const auto& L : FInterlocuteurs)
    if (L->GetRoles() & ARole)
      return L;
  return nullptr;
}

void TGestionnaireInterlocuteurs::FermerInterlocuteurs()
{
  std::vector<IPtr<TInterlocuteur>> LInterlocuteurs;
  LInterlocuteurs.swap(FInterlocuteurs);
  std::exception_ptr LPremiere;
  for (const auto& L : LInterlocuteurs) {
    try {
      L->Fermer();
    } catch (...) {
      if (!LPremiere)
        LPremiere = std::current_exception();
    }
  }
  if (LPremiere)
    std::rethrow_exception(LPremiere);
}

IPtr<TInterlocuteur> GetInterlocuteurDeRole(uint32_t ARole)
{
  IPtr<IGestionnaireInterlocuteurs> LGestionnaire = TSingletonDictionnaireExtensions::Get<IGestionnaireInterlocuteurs>(true);
  return LGestionnaire ? LGestionnaire->GetInterlocuteurPublieDeRole(ARole) : nullptr;
}

IPtr<TInterlocuteur> TrouverInterlocuteurDeRole(uint32_t ARole, uint32_t ARoleIntermediaire)
{
  IPtr<TInterlocuteur> LInterlocuteur = GetInterlocuteurDeRole(ARole);
  return LInterlocuteur ? LInterlocuteur : TrouverInterlocuteurConnecteDeRole(GetInterlocuteurDeRole(ARoleIntermediaire), ARole);
}

IPtr<TInterlocuteur> TrouverInterlocuteurDeRoleObligatoire(uint32_t ARole, uint32_t ARoleIntermediaire)
{
  IPtr<TInterlocuteur> LInterlocuteur = TrouverInterlocuteurDeRole(ARole, ARoleIntermediaire);
  if (!LInterlocuteur)
    throw Exception(GestionnaireInterlocuteurs_RS_InterlocuteurNonTrouve.Texte());
  return LInterlocuteur;
}

IPtr<TInterlocuteur> TrouverInterlocuteurConnecteDeRole(const IPtr<TInterlocuteur>& AInterlocuteur, uint32_t ARole)
{
  if (!AInterlocuteur)
    return nullptr;
  for (const auto& L : AInterlocuteur->GetInterlocuteursConnectes())
    if (L->GetRoles() & ARole)
      return L;
  return nullptr;
}
