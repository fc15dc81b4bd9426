#include "AdminServeur/Machine/ImplParametresServiceNT.h"

#include "CommunProduits/Fondation/Mathematique.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
uint32_t Numero(const TypeVersion& AVersion, size_t AIndice) { return AIndice < AVersion.Numeros.size() ? AVersion.Numeros[AIndice] : 0; }
}  // namespace

TParametresServiceNT::TParametresServiceNT(IPtr<IProprietaireParametresServicesNT> AProprietaire, std::string AIdentifiant,
                                           std::string ADescription, std::string AExecutable, std::string ALigneDeCommande,
                                           std::vector<std::string> ADependances, TypeLoginOffusque ALogin,
                                           TypeMotDePasseOffusque AMotDePasse)
    : FProprietaire(std::move(AProprietaire)),
      FIdentifiant(std::move(AIdentifiant)),
      FDescription(std::move(ADescription)),
      FExecutable(std::move(AExecutable)),
      FLigneDeCommande(std::move(ALigneDeCommande)),
      FDependances(std::move(ADependances)),
      FLogin(std::move(ALogin)),
      FMotDePasse(std::move(AMotDePasse))
{}

void TParametresServiceNT::Notifier(const std::string& AIdentifiant, uint32_t AEtat, int32_t ACodeSortie)
{
  if (FProprietaire)
    FProprietaire->NotifierServiceNT(AIdentifiant, AEtat, ACodeSortie);
}

TParametresServiceNTStd::TParametresServiceNTStd(IPtr<IProprietaireParametresServicesNT> AProprietaire, std::string AIdentifiant,
                                                 std::string ATitre, std::string ADescription, std::string AExecutable,
                                                 std::string ALigneDeCommande, std::vector<std::string> ADependances,
                                                 TypeLoginOffusque ALogin, TypeMotDePasseOffusque AMotDePasse)
    : TParametresServiceNT(std::move(AProprietaire), std::move(AIdentifiant), std::move(ADescription), std::move(AExecutable),
                           std::move(ALigneDeCommande), std::move(ADependances), std::move(ALogin), std::move(AMotDePasse)),
      FTitre(std::move(ATitre))
{}

TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(
  const TypeVersion& AVersion, IPtr<IProprietaireParametresServicesNT> AProprietaire, const std::string& ACheminParametres,
  const std::string& APrefixeIdentifiant, std::string APrefixeTitre, std::string ADescription, std::string AExecutable,
  std::vector<std::string> ADependances, TypeLoginOffusque ALogin, TypeMotDePasseOffusque AMotDePasse)
    : TParametresServiceNT(std::move(AProprietaire), {}, std::move(ADescription), std::move(AExecutable),
                           Format(" -Serveur \"%s\"", {ACheminParametres}), std::move(ADependances), std::move(ALogin),
                           std::move(AMotDePasse)),
      FPrefixeTitre(std::move(APrefixeTitre)),
      FNumero1(Numero(AVersion, 0)),
      FNumero2(Numero(AVersion, 1) >> 8),
      FSommeControle(TMethodesMathematique::Crc32_Old(ACheminParametres)),
      FCheminParametres(ACheminParametres)
{
  FIdentifiant =
    Format("%s%d%dService%x",
           {APrefixeIdentifiant, static_cast<int64_t>(FNumero1), static_cast<int64_t>(FNumero2), static_cast<int64_t>(FSommeControle)});
}

std::string TParametresServicesNTMultiServeur::GetTitre()
{
  return Format(
    "%s %d%d %s (%x)",
    {FPrefixeTitre, static_cast<int64_t>(FNumero1), static_cast<int64_t>(FNumero2), GetInfos(), static_cast<int64_t>(FSommeControle)});
}

TParametresServicesNTMultiServeurInfosXFCG::TParametresServicesNTMultiServeurInfosXFCG(
  const TypeVersion& AVersion, IPtr<IProprietaireParametresServicesNT> AProprietaire, const std::string& ACheminParametres,
  const std::string& APrefixeIdentifiant, std::string APrefixeTitre, std::string AInfos, std::string ADescription, std::string AExecutable,
  std::vector<std::string> ADependances, TypeLoginOffusque ALogin, TypeMotDePasseOffusque AMotDePasse)
    : TParametresServicesNTMultiServeur(AVersion, std::move(AProprietaire), ACheminParametres, APrefixeIdentifiant,
                                        std::move(APrefixeTitre), std::move(ADescription), std::move(AExecutable), std::move(ADependances),
                                        std::move(ALogin), std::move(AMotDePasse)),
      FInfos(std::move(AInfos))
{}

std::string TParametresServicesNTMultiServeurInfosXFCG::GetTitre()
{
  return Format("%s %d%d %s", {FPrefixeTitre, static_cast<int64_t>(GetNumero1()), static_cast<int64_t>(GetNumero2()), GetInfos()});
}

IPtr<IParametresServicesNT> CreerParametresServiceNTServeurKIRO(const TypeVersion& AVersion, const std::string& ACheminParametres,
                                                                const std::string& AExecutable)
{
  const std::string LInfos = Format(" (%x)", {static_cast<int64_t>(TMethodesMathematique::Crc32_Old(ACheminParametres))});
  return IPtr<IParametresServicesNT>(Creer<TParametresServicesNTMultiServeurInfosXFCG>(
    AVersion, nullptr, ACheminParametres, "ServeurKIRO", "Serveur KIRO", LInfos,
    InstanciateursCommunsApplicationsServeurBrevane_RS_DescriptionServiceNTServeur.Texte(), AExecutable, std::vector<std::string>{},
    TypeLoginOffusque::Create(""), TypeMotDePasseOffusque::Create("")));
}

void DeclarerFabriqueParametresServicesNT()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IFabriqueParametresServicesNT::IID},
    IPtr<IInterface>(static_cast<IFabriqueParametresServicesNT*>(Creer<TFabriqueParametresServicesNTServeurKIRO>())));
}

void RetirerFabriqueParametresServicesNT() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueParametresServicesNT::IID); }
