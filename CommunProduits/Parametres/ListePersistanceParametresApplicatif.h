#pragma once
// The settings documents of the application, one per folder level, registered by the base
// application object under IListePersistanceParametresApplicatif.

#include <map>

#include "CommunProduits/Parametres/I_PersistanceParametresApplicatif.h"

struct IListePersistanceParametresApplicatif : IInterface
{
  VN_IID(IListePersistanceParametresApplicatif, "{B2EA519B-0992-4FCB-A983-1B7EDE147D27}");
  // The document of that level, nil when none.
  virtual IPtr<IPersistanceParametresApplicatif> Get(TypeNiveauDossierSpecial ANiveau) = 0;
  // Registers the document under the level it reports; EListError "Doublons non autorisés"
  // when that level has one already.
  virtual void Ajouter(const IPtr<IPersistanceParametresApplicatif>& ADocument) = 0;
};

class TListePersistanceParametresApplicatif : public TObjetInterfacable, public IListePersistanceParametresApplicatif
{
  VN_CLASSE(TListePersistanceParametresApplicatif, TObjetInterfacable, IListePersistanceParametresApplicatif)
public:
  IPtr<IPersistanceParametresApplicatif> Get(TypeNiveauDossierSpecial ANiveau) override;
  void Ajouter(const IPtr<IPersistanceParametresApplicatif>& ADocument) override;

private:
  std::map<TypeNiveauDossierSpecial, IPtr<IPersistanceParametresApplicatif>> FDocuments;
};
