#include "CommunProduits/Serialisation/ErreursExtractionArchive.h"
#include "CommunProduits/Fondation/Domaine.h"
#include "CommunProduits/Serialisation/ModulesSerialisation.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/GestionDonneesAnnexesComposee.h"
#include "CommunProduits/Serialisation/SerialisateurFabriqueProgression.h"
#include "CommunProduits/Serialisation/SerialisateurParametreCallback.h"
#include "CommunProduits/Serialisation/ServiceGestionProxies.h"
#include "CommunProduits/Serialisation/StatutOperation.h"

#include "CommunProduits/Fondation/BaseSerializer.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "CommunProduits/Serialisation/FSPourTrace.h"
#include "CommunProduits/Serialisation/FSSerialisationGeneriqueV1.h"
#include "CommunProduits/Serialisation/ParametresTypes.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"

namespace
{
template <class I>
void DeclarerInterface()
{
  TSingletonMetaInfo::GetMetaInfo(I::IID, I::NomInterface);
}

void DeclarerFormats()
{
  DeclarerInterface<IFSTout>();
  DeclarerInterface<IFSPourTrace>();
  DeclarerInterface<IFSSerialisationGeneriqueV1>();
  DeclarerInterface<IFSSerialisationGeneriqueV1SousParametre>();
  DeclarerInterface<IInstanciateurObjetSerialisable>();
  // Formats of objects the console never writes itself: known by name only.
  TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{E211CD26-B586-4000-8FB5-59DD884B73DD}"), "IFSPersistanceParametresBase");
  TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}"), "IFSRollbackTransaction");
  TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{E6ADD6D5-013E-48E1-A802-9EACCB18B426}"), "IFSFichierCommandes");
  DeclarerTableauxDynamiquesDeBase();
  // The field descriptions of the foundation write and read the basic types through these.
  TInfosGlobalesSerialiseurs::InstallerSerialiseursDeBase(TBaseSerialiseurPour<IFormatter>::Table());
  TInfosGlobalesSerialiseurs::Enregistrer(TypeInfo<TypeDomaine>(), &TSerializerDomaine::SerialiserDomaine<IFormatter>);
}

void DeclarerResultats()
{
  DeclarerClasse<EExceptionSerialisable>();
  DeclarerClasse<EExceptionSerialisableAvecTitre>();
  DeclarerClasse<EExceptionRendueSerialisable>();
  DeclarerClasse<EResultat>();
  DeclarerClasse<EResultatAnnulation>();
  DeclarerClasse<TResultat>();
  DeclarerClasse<TErreur>();
  DeclarerClasse<TErreurAnnulation>();
  DeclarerClasse<EExceptionGestionFichierADistance>();
  DeclarerClasse<EExceptionGFADDemandeEnregistrerSous>();
}

// The classes of received descriptions and published proxies, readable by name before one is
// written.
void DeclarerServicesInvocables()
{
  DeclarerClassesDescriptionsServices();
  DeclarerClasse<TProxyGeneriqueServiceInvocable>();
  DeclarerClassesSerialisateursParametres();
  DeclarerClasse<TSerialisateurParametreCallback>();
  DeclarerClasse<TSerialisateurFabriqueProgression>();
  DeclarerClasse<TGestionDonneesAnnexesComposee>();
  DeclarerClasse<TGestionDonneesAnnexesPreferencesLinguistiques>();
  DeclarerServicesServiceGestionProxies();
  DeclarerServicesFabriqueProgressionAsync();
  DeclarerServicesStatutOperation();
}

const TModule GModules[] = {
  {"Serialisation", &DeclarerFormats, nullptr},
  {"Resultat", &DeclarerResultats, nullptr},
  {"ParametresTypes", &DeclarerParametresTypes, nullptr},
  {"ServicesInvocables", &DeclarerServicesInvocables, nullptr},
  {"ErreursExtractionArchive", &DeclarerErreursExtractionArchive, nullptr},
};
}  // namespace

TListeModules ModulesSerialisation() { return GModules; }
