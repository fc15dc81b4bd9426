#pragma once
// Interfaces of the meta-information records: the identity (GUID, names, class) that types of
// the system keep outside the process.

#include "CommunProduits/Fondation/InterfaceExtensible.h"

struct IMetaInfoClasse;

struct IMetaInfo : IInterfaceExtensible
{
  VN_IID(IMetaInfo, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  // The main name, as registered (class records: the class name upper-cased).
  virtual std::string GetNom() = 0;
};

struct IMetaInfoClasse : IMetaInfo
{
  VN_IID(IMetaInfoClasse, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  virtual const TClasse* GetClasse() = 0;
  // The record of the parent class; nil for the root class.
  virtual IPtr<IMetaInfoClasse> GetMetaInfoParent() = 0;
};

struct IAvecMetaInfoClasse : IInterface
{
  VN_IID(IAvecMetaInfoClasse, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  // The class record of the object's own class.
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};
