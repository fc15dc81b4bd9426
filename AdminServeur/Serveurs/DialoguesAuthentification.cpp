#include "AdminServeur/Serveurs/DialoguesAuthentification.h"

TypeMotDePasseOffusque MotDePasseOffusqueTelQueSaisi(std::string_view ATexte)
{
  TypeMotDePasseOffusque LRes;
  LRes.ValeurOffusquee = OffusquerTexte(ATexte);
  return LRes;
}

bool ExecuterCreationNouvelUtilisateur(const std::string&, const std::string&, TypeOptionsGenerationMotDePasse, int32_t,
                                       const IPtr<IInformationApplication>&, std::string&, std::string&, TypeLoginOffusque&,
                                       TypeMotDePasseOffusque&)
{
  return false;
}

bool ExecuterVerificationMDP(const std::string&, const std::string&, const std::string&, std::string& ALoginSaisi,
                             TypeMotDePasseOffusque& AMotDePasseSaisi)
{
  ALoginSaisi.clear();
  AMotDePasseSaisi = TypeMotDePasseOffusque();
  return false;
}
