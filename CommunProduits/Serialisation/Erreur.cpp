/*
 * Gathers failures under one error and carries an error's message through a formatter. The adding
 * functions share one pattern: a nil source adds nothing, a nil destination is created with the
 * caller's message, and the source then becomes a sub-result. A destination that already exists
 * keeps its message, so after several failures the first caller's text remains at the top.
 */
#include "CommunProduits/Serialisation/Erreur.h"

void TErreur_::AjouterAErreur(IPtr<IErreur>& ADestination, const std::string& AMessage)
{
  if (!ADestination)
    ADestination = IPtr<IErreur>(Creer<TErreur>(AMessage));
  ADestination->AjouterSousResultat(IPtr<IResultat>(static_cast<TResultat*>(this)));
}

void TErreur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur_::Serialiser(AFormateur, AFormat);
  // Writes the stored field, not GetMessage(), so a descendant with a fixed text still puts its
  // FMessage, often empty, in the stream.
  AFormateur->EcrireChaine(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur_::Deserialiser(AFormateur, AFormat);
  FMessage = AFormateur->LireChaine();
}

void AjouterErreurResultat(const IPtr<IResultat>& ASource, IPtr<IErreur>& ADestination, std::string_view AFormat,
                           std::initializer_list<TArgFormat> AArguments)
{
  if (!ASource)
    return;
  if (!ADestination)
    ADestination = IPtr<IErreur>(Creer<TErreur>(Format(AFormat, AArguments)));
  ADestination->AjouterSousResultat(ASource);
}

void AjouterErreurInterface(const IPtr<IInterface>& ASource, IPtr<IErreur>& ADestination, std::string_view AFormat,
                            std::initializer_list<TArgFormat> AArguments)
{
  if (ASource)
    AjouterErreurResultat(Comme<IResultat>(ASource), ADestination, AFormat, AArguments);
}

void AjouterErreur(const IPtr<IInterface>& ASource, IPtr<IErreur>& ADestination, const std::string& AMessage)
{
  if (!ASource)
    return;
  // Converted before the destination is created, so a conversion that raised would leave
  // ADestination unchanged.
  IPtr<IResultat> LSource = Comme<IResultat>(ASource);
  if (!ADestination)
    ADestination = IPtr<IErreur>(Creer<TErreur>(AMessage));
  ADestination->AjouterSousResultat(LSource);
}
