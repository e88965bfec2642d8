-- Memberships of animals in groups with the animal's name and the group's name. Readers
-- rely on the column order. Every membership is kept, also of an animal or a group that
-- has no row (NULL name). A membership counts on day D when FechaEntrada <= D and
-- FechaSalida is NULL or after D.
CREATE VIEW cns_Grupos AS
SELECT g.IDGrupo AS IDGrupo,
       g.IDAnimal AS IDAnimal,
       g.FechaEntrada AS FechaEntrada,
       g.FechaSalida AS FechaSalida,
       a.Nombre AS Nombre,
       l.Descripcion AS Descripcion
FROM Grupos g
LEFT JOIN Animales a ON a.IDAnimal = g.IDAnimal
LEFT JOIN ListaGrupo l ON l.IDGrupo = g.IDGrupo;
