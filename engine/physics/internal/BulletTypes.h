#pragma once
// Names of the Bullet types the physics module's private headers mention, so that those headers
// compile without Bullet; the .cpp files that use the types include Bullet itself.
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDiscreteDynamicsWorld;
class btEmptyShape;
class btQuaternion;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTransform;
class btTriangleMesh;
class btVector3;
struct btDbvtBroadphase;
struct btOverlapFilterCallback;
