#pragma once

// The entry points of the bridge, one row each:
//
//   X(variable, export that it binds to, result, (parameters), (the parameters' names, in order))
//
// The signatures of these are the library's documented ones: cvMinMaxLoc, cvCreateMat, cvReleaseMat, cvGetCol, cvSet,
// cvCreateImage, cvReleaseImage, cvSVD, cvFindContours, cvGetRawData, cvGetSize, cvFindCornerSubPix,
// cvMinEnclosingCircle, cvReadEdge, cvIsHole, cvBoundingRect, cvSURFParams, cvmSet, cvmGet, cvKNearestTrain,
// cvNormalBayesClassifierPredict, cvInitBackgroundSubtractorMOG2, and all that take no parameters.
//
// Every other signature is inferred from the function's name and purpose and is NOT confirmed against a real library:
// check it before calling. The bundled Gatrix2.dll exports only what cvCreateMat, cvReleaseMat, cvmSet, cvmGet and
// cvSVD bind to.

// clang-format off
#define ZERITH_BRIDGE_ENTRIES(X)                                                                                       \
  X(cvCopy, "cvCopy", void, (Pointer src, Pointer dst, Pointer mask), (src, dst, mask))                                \
  X(cvSetZero, "cvSetZero", void, (Pointer arr), (arr))                                                                \
  X(cvBorderInterpolate, "cvBorderInterpolate", Integer,                                                               \
    (Integer p, Integer len, Integer borderType), (p, len, borderType))                                                \
  X(cvSaveImage, "cvSaveImage", Integer,                                                                               \
    (PAnsiChar filename, Pointer image, PInteger params), (filename, image, params))                                   \
  X(cvMinMaxLoc, "cvMinMaxLoc", void,                                                                                  \
    (Pointer img, PReal _minVal, PReal _maxVal, PCvPoint _minLoc, PCvPoint _maxLoc, Pointer mask),                     \
    (img, _minVal, _maxVal, _minLoc, _maxLoc, mask))                                                                   \
  X(cvConvertScale, "cvConvertScale", void,                                                                            \
    (Pointer src, Pointer dst, Real scale, Real shift), (src, dst, scale, shift))                                      \
  X(cvCreateMat, "cvCreateMat", PCvMat, (Integer rows, Integer cols, Integer atype), (rows, cols, atype))              \
  X(cvCreateMatData, "cvCreateMatData", PCvMat,                                                                        \
    (Integer rows, Integer cols, Integer atype, Pointer data), (rows, cols, atype, data))                              \
  X(cvReleaseMat, "cvReleaseMat", void, (PPCvMat mat), (mat))                                                          \
  X(cvGetMatData, "cvGetMatData", Pointer, (PCvMat mat), (mat))                                                        \
  X(cvGetRows, "cvGetRows", PCvMat,                                                                                    \
    (Pointer arr, PCvMat submat, Integer start_row, Integer end_row, Integer delta_row),                               \
    (arr, submat, start_row, end_row, delta_row))                                                                      \
  X(cvGetCol, "d_cvGetCol", PCvMat, (Pointer arr, PCvMat submat, Integer col), (arr, submat, col))                     \
  X(cvGetMatRowsCount, "cvGetMatRowsCount", Integer, (PCvMat mat), (mat))                                              \
  X(cvGetMatColsCount, "cvGetMatColsCount", Integer, (PCvMat mat), (mat))                                              \
  X(cvSet, "cvSet", void, (Pointer arr, CvScalar value, Pointer mask), (arr, value, mask))                             \
  X(cvOpenFileStorage, "cvOpenFileStorage", Pointer,                                                                   \
    (PAnsiChar filename, Pointer memstorage, Integer flags), (filename, memstorage, flags))                            \
  X(cvReleaseFileStorage, "cvReleaseFileStorage", void, (Pointer& fs), (fs))                                           \
  X(cvWrite, "cvWrite", void,                                                                                          \
    (Pointer fs, PAnsiChar name, Pointer ptr, CvAttrList attributes), (fs, name, ptr, attributes))                     \
  X(cvRandArr, "cvRandArr", void,                                                                                      \
    (Pointer rng, Pointer arr, Integer dist_type, CvScalar param1, CvScalar param2),                                   \
    (rng, arr, dist_type, param1, param2))                                                                             \
  X(cvCreateMemStorage, "cvCreateMemStorage", Pointer, (Integer block_size), (block_size))                             \
  X(cvReleaseMemStorage, "cvReleaseMemStorage", void, (PPCvMemStorage storage), (storage))                             \
  X(cvCreateImage, "cvCreateImage", Pointer,                                                                           \
    (tagSIZE size, Integer depth, Integer channels), (size, depth, channels))                                          \
  X(cvCvtColor, "cvCvtColor", void, (Pointer src, Pointer dst, Integer code), (src, dst, code))                        \
  X(cvSetImageROI, "cvSetImageROI", void, (Pointer image, CvRect rect), (image, rect))                                 \
  X(cvCreateImageHeader, "cvCreateImageHeader", Pointer,                                                               \
    (tagSIZE size, Integer depth, Integer channels), (size, depth, channels))                                          \
  X(cvReleaseImage, "cvReleaseImage", void, (Pointer& image), (image))                                                 \
  X(cvSetData, "cvSetData", void, (Pointer arr, Pointer data, Integer step), (arr, data, step))                        \
  X(cvSVD, "cvSVD", void,                                                                                              \
    (Pointer aarr, Pointer warr, Pointer uarr, Pointer varr, Integer flags), (aarr, warr, uarr, varr, flags))          \
  X(cvFindContours, "cvFindContours", HRESULT,                                                                         \
    (Pointer image, Pointer storage, PPCvSeq first_contour, Integer header_size, Integer mode, Integer method,         \
     TPoint offset),                                                                                                   \
    (image, storage, first_contour, header_size, mode, method, offset))                                                \
  X(cvGetRawData, "cvGetRawData", void,                                                                                \
    (Pointer arr, Pointer& data, PInteger step, PCvSize roi_size), (arr, data, step, roi_size))                        \
  X(cvCreateTreeNodeIterator, "cvCreateTreeNodeIterator", Pointer, (), ())                                             \
  X(cvDestroyTreeNodeIterator, "cvDestroyTreeNodeIterator", void, (Pointer tree_iterator), (tree_iterator))            \
  X(cvGetSize, "cvGetSize", tagSIZE, (Pointer arr), (arr))                                                             \
  X(cvLoadImage, "cvLoadImage", Pointer, (PAnsiChar filename, Integer iscolor), (filename, iscolor))                   \
  X(cvCalcOpticalFlowPyrLK, "cvCalcOpticalFlowPyrLK", void,                                                            \
    (Pointer prev, Pointer curr, Pointer prev_pyr, Pointer curr_pyr, PCvPoint2D32f prev_features,                      \
     PCvPoint2D32f curr_features, Integer count, tagSIZE win_size, Integer level, Pointer status,                      \
     PSingle track_error, CvTermCriteria criteria, Integer flags),                                                     \
    (prev, curr, prev_pyr, curr_pyr, prev_features, curr_features, count, win_size, level, status, track_error,        \
     criteria, flags))                                                                                                 \
  X(cvGoodFeaturesToTrack, "cvGoodFeaturesToTrack", void,                                                              \
    (Pointer image, Pointer eig_image, Pointer temp_image, PCvPoint2D32f corners, PInteger corner_count,               \
     Real quality_level, Real min_distance, Pointer mask, Integer block_size, Integer use_harris, Real k),             \
    (image, eig_image, temp_image, corners, corner_count, quality_level, min_distance, mask, block_size, use_harris,   \
     k))                                                                                                               \
  X(cvFindCornerSubPix, "cvFindCornerSubPix", void,                                                                    \
    (Pointer image, PCvPoint2D32f corners, Integer count, tagSIZE win, tagSIZE zero_zone, CvTermCriteria criteria),    \
    (image, corners, count, win, zero_zone, criteria))                                                                 \
  X(cvSobel, "cvSobel", void,                                                                                          \
    (Pointer src, Pointer dst, Integer xorder, Integer yorder, Integer aperture_size),                                 \
    (src, dst, xorder, yorder, aperture_size))                                                                         \
  X(cvPreCornerDetect, "cvPreCornerDetect", void,                                                                      \
    (Pointer image, Pointer corners, Integer aperture_size), (image, corners, aperture_size))                          \
  X(cvCornerHarris, "cvCornerHarris", void,                                                                            \
    (Pointer image, Pointer harris_response, Integer block_size, Integer aperture_size, Real k),                       \
    (image, harris_response, block_size, aperture_size, k))                                                            \
  X(cvSmooth, "cvSmooth", void,                                                                                        \
    (Pointer src, Pointer dst, Integer smoothtype, Integer size1, Integer size2, Real sigma1, Real sigma2),            \
    (src, dst, smoothtype, size1, size2, sigma1, sigma2))                                                              \
  X(cvHoughCircles, "cvHoughCircles", Pointer,                                                                         \
    (Pointer image, Pointer circle_storage, Integer method, Real dp, Real min_dist, Real param1, Real param2,          \
     Integer min_radius, Integer max_radius),                                                                          \
    (image, circle_storage, method, dp, min_dist, param1, param2, min_radius, max_radius))                             \
  X(cvHoughLines2, "cvHoughLines2", Pointer,                                                                           \
    (Pointer image, Pointer line_storage, Integer method, Real rho, Real theta, Integer threshold, Real param1,        \
     Real param2),                                                                                                     \
    (image, line_storage, method, rho, theta, threshold, param1, param2))                                              \
  X(cvFitLine, "cvFitLine", void,                                                                                      \
    (Pointer points, Integer dist_type, Real param, Real reps, Real aeps, PSingle line),                               \
    (points, dist_type, param, reps, aeps, line))                                                                      \
  X(cvFitEllipse2, "cvFitEllipse2", CvBox2D, (Pointer points), (points))                                               \
  X(cvConvexHull2, "cvConvexHull2", Pointer,                                                                           \
    (Pointer input, Pointer hull_storage, Integer orientation, Integer return_points),                                 \
    (input, hull_storage, orientation, return_points))                                                                 \
  X(cvMinAreaRect2, "cvMinAreaRect2", CvBox2D, (Pointer points, Pointer storage), (points, storage))                   \
  X(cvMinEnclosingCircle, "cvMinEnclosingCircle", Integer,                                                             \
    (Pointer points, PCvPoint2D32f center, Single& radius), (points, center, radius))                                  \
  X(cvCheckContourConvexity, "cvCheckContourConvexity", Integer, (Pointer contour), (contour))                         \
  X(cvConvexityDefects, "cvConvexityDefects", Pointer,                                                                 \
    (Pointer contour, Pointer convexhull, Pointer storage), (contour, convexhull, storage))                            \
  X(cvCalcPGH, "cvCalcPGH", void, (Pointer contour, Pointer hist), (contour, hist))                                    \
  X(cvGetSeqElem, "cvGetSeqElem", Pointer, (Pointer seq, Integer index), (seq, index))                                 \
  X(cvStartReadSeq, "cvStartReadSeq", void, (Pointer seq, Pointer reader, Integer reverse), (seq, reader, reverse))    \
  X(cvReadSeqSize, "cvReadSeqSize", Integer, (Pointer seq), (seq))                                                     \
  X(cvReadEdge, "cvReadEdge", void, (TPoint& pt1, TPoint& pt2, Pointer reader), (pt1, pt2, reader))                    \
  X(cvIsHole, "cvIsHole", Boolean, (Pointer contour), (contour))                                                       \
  X(cvCreateReader, "cvCreateReader", Pointer, (), ())                                                                 \
  X(cvDestroyReader, "cvDestroyReader", void, (Pointer reader), (reader))                                              \
  X(cvInitTreeNodeIterator, "cvInitTreeNodeIterator", void,                                                            \
    (Pointer tree_iterator, Pointer first, Integer max_level), (tree_iterator, first, max_level))                      \
  X(cvNextTreeNode, "cvNextTreeNode", Pointer, (Pointer tree_iterator), (tree_iterator))                               \
  X(cvGetSubNode, "cvGetSubNode", Pointer, (Pointer node), (node))                                                     \
  X(cvBoundingRect, "cvBoundingRect", CvRect, (Pointer points, Integer update), (points, update))                      \
  X(cvApproxPoly, "cvApproxPoly", Pointer,                                                                             \
    (Pointer src_seq, Integer header_size, Pointer storage, Integer method, Real eps, Integer recursive),              \
    (src_seq, header_size, storage, method, eps, recursive))                                                           \
  X(cvAdaptiveThreshold, "cvAdaptiveThreshold", void,                                                                  \
    (Pointer src, Pointer dst, Real max_value, Integer adaptive_method, Integer threshold_type, Integer block_size,    \
     Real param1),                                                                                                     \
    (src, dst, max_value, adaptive_method, threshold_type, block_size, param1))                                        \
  X(cvSURFParams, "cvSURFParams", TRCvSURFParams, (Real threshold, Integer extended), (threshold, extended))           \
  X(cvExtractSURF, "cvExtractSURF", void,                                                                              \
    (Pointer img, Pointer mask, PPCvSeq keypoints, PPCvSeq descriptors, Pointer storage, TRCvSURFParams params,        \
     Integer useProvidedKeyPts),                                                                                       \
    (img, mask, keypoints, descriptors, storage, params, useProvidedKeyPts))                                           \
  X(cvExtractMSER, "cvExtractMSER", void,                                                                              \
    (Pointer img, Pointer mask, PPCvSeq contours, Pointer storage, TCvMSERParams params),                              \
    (img, mask, contours, storage, params))                                                                            \
  X(cvGetStarKeypoints, "cvGetStarKeypoints", Pointer,                                                                 \
    (Pointer img, Pointer storage, TCvStarDetectorParams params), (img, storage, params))                              \
  X(cvCreateAdaptiveSkinDetector, "cvCreateAdaptiveSkinDetector", Pointer,                                             \
    (Integer samplingDivider, Integer morphingMethod), (samplingDivider, morphingMethod))                              \
  X(cvDeleteAdaptiveSkinDetector, "cvDeleteAdaptiveSkinDetector", void, (Pointer detector), (detector))                \
  X(cvAdaptiveSkinDetectorProcess, "cvAdaptiveSkinDetectorProcess", void,                                              \
    (Pointer detector, Pointer inputBGRImage, Pointer outputHueMask), (detector, inputBGRImage, outputHueMask))        \
  X(cvCreateHOGDescriptor, "cvCreateHOGDescriptor", Pointer, (), ())                                                   \
  X(cvDeleteHOGDescriptor, "cvDeleteHOGDescriptor", void, (Pointer descriptor), (descriptor))                          \
  X(cvHOGsetSVMDetector, "cvHOGsetSVMDetector", void,                                                                  \
    (Pointer descriptor, PSingle detector, Integer count), (descriptor, detector, count))                              \
  X(cvHOGdetectMultiScale, "cvHOGdetectMultiScale", void,                                                              \
    (Pointer descriptor, Pointer img, PPCvRect foundLocations, PInteger count, Real hitThreshold, tagSIZE winStride,   \
     tagSIZE padding, Real scale, Integer groupThreshold),                                                             \
    (descriptor, img, foundLocations, count, hitThreshold, winStride, padding, scale, groupThreshold))                 \
  X(cvDeleteRectVector, "cvDeleteRectVector", void, (PCvRect rects), (rects))                                          \
  X(cvDeletePointArray, "cvDeletePointArray", void, (PCvPoint points), (points))                                       \
  X(cvDeleteIntArray, "cvDeleteIntArray", void, (PInteger values), (values))                                           \
  X(cvDeleteFloatVector, "cvDeleteFloatVector", void, (PSingle values), (values))                                      \
  X(cvHOGsetDefaultDescriptor, "cvHOGsetDefaultDescriptor", void, (Pointer descriptor), (descriptor))                  \
  X(cvChamerMatching, "cvChamerMatching", Integer,                                                                     \
    (Pointer img, Pointer templ, PPCvPoint points, PPInteger point_counts, PPSingle costs, PInteger count,             \
     Real templScale, Integer maxMatches, Real minMatchDistance, Integer padX, Integer padY, Integer scales,           \
     Real minScale, Real maxScale, Real orientationWeight, Real truncate),                                             \
    (img, templ, points, point_counts, costs, count, templScale, maxMatches, minMatchDistance, padX, padY, scales,     \
     minScale, maxScale, orientationWeight, truncate))                                                                 \
  X(cvNextSeqElem, "cvNextSeqElem", void, (Integer elem_size, Pointer reader), (elem_size, reader))                    \
  X(cvGetSeqReaderPtr, "cvGetSeqReaderPtr", Pointer, (Pointer reader), (reader))                                       \
  X(cvReadSeqElementSize, "cvReadSeqElementSize", Integer, (Pointer seq), (seq))                                       \
  X(cvFindHomography, "cvFindHomography", Integer,                                                                     \
    (PCvMat src_points, PCvMat dst_points, PCvMat homography, Integer method, Real ransacReprojThreshold,              \
     PCvMat mask),                                                                                                     \
    (src_points, dst_points, homography, method, ransacReprojThreshold, mask))                                         \
  X(cvHaarDetectObjects, "cvHaarDetectObjects", Pointer,                                                               \
    (Pointer image, Pointer cascade, Pointer storage, Real scale_factor, Integer min_neighbors, Integer flags,         \
     tagSIZE min_size),                                                                                                \
    (image, cascade, storage, scale_factor, min_neighbors, flags, min_size))                                           \
  X(cvLoad, "cvLoad", Pointer,                                                                                         \
    (PAnsiChar filename, Pointer memstorage, PAnsiChar name, PPointer real_name),                                      \
    (filename, memstorage, name, real_name))                                                                           \
  X(cvRelease, "cvRelease", void, (Pointer& struct_ptr), (struct_ptr))                                                 \
  X(cvGetSubRect, "cvGetSubRect", PCvMat, (Pointer arr, PCvMat submat, CvRect rect), (arr, submat, rect))              \
  X(cvCreateEmptyMat, "cvCreateEmptyMat", PCvMat, (), ())                                                              \
  X(cvFreeEmptyMat, "cvFreeEmptyMat", void, (PCvMat mat), (mat))                                                       \
  X(cvmSet, "cvSetMatItem", void, (PCvMat mat, Integer row, Integer col, Real value), (mat, row, col, value))          \
  X(cvmGet, "cvGetMatItem", Real, (PCvMat mat, Integer row, Integer col), (mat, row, col))                             \
  X(cvNewCvNormalBayesClassifier, "cvNewCvNormalBayesClassifier", Pointer, (), ())                                     \
  X(cvNewCvKNearest, "cvNewCvKNearest", Pointer, (), ())                                                               \
  X(cvSaveCvStatModel, "cvSaveCvStatModel", void,                                                                      \
    (Pointer model, PAnsiChar filename, PAnsiChar name), (model, filename, name))                                      \
  X(cvLoadCvStatModel, "cvLoadCvStatModel", void,                                                                      \
    (Pointer model, PAnsiChar filename, PAnsiChar name), (model, filename, name))                                      \
  X(cvDeleteCvStatModel, "cvDeleteCvStatModel", void, (Pointer model), (model))                                        \
  X(cvNewCvANN_MLP_TrainParams, "cvNewCvANN_MLP_TrainParams", Pointer,                                                 \
    (PCvTermCriteria term_crit, Integer train_method, Real param1, Real param2),                                       \
    (term_crit, train_method, param1, param2))                                                                         \
  X(cvDeleteCvANN_MLP_TrainParams, "cvDeleteCvANN_MLP_TrainParams", void, (Pointer params), (params))                  \
  X(cvNewCvANN_MLP, "cvNewCvANN_MLP", Pointer,                                                                         \
    (PCvMat _layer_sizes, Integer _activ_func, Real _f_param1, Real _f_param2),                                        \
    (_layer_sizes, _activ_func, _f_param1, _f_param2))                                                                 \
  X(cvNormalBayesClassifierTrain, "cvNormalBayesClassifierTrain", Boolean,                                             \
    (Pointer model, PCvMat _train_data, PCvMat _responses, PCvMat _var_idx, PCvMat _sample_idx, Boolean update),       \
    (model, _train_data, _responses, _var_idx, _sample_idx, update))                                                   \
  X(cvKNearestTrain, "cvKNearestTrain", Boolean,                                                                       \
    (Pointer model, PCvMat _train_data, PCvMat _responses, PCvMat _sample_idx, Boolean is_regression, Integer _max_k,  \
     Boolean _update_base),                                                                                            \
    (model, _train_data, _responses, _sample_idx, is_regression, _max_k, _update_base))                                \
  X(cvANN_MLPTrain, "cvANN_MLPTrain", Integer,                                                                         \
    (Pointer model, PCvMat _inputs, PCvMat _outputs, PCvMat _sample_weights, PCvMat _sample_idx, Pointer _params,      \
     Integer flags),                                                                                                   \
    (model, _inputs, _outputs, _sample_weights, _sample_idx, _params, flags))                                          \
  X(cvANN_MLPPredict, "cvANN_MLPPredict", Single,                                                                      \
    (Pointer model, PCvMat _inputs, PCvMat _outputs), (model, _inputs, _outputs))                                      \
  X(cvKNearestFindNearest, "cvKNearestFindNearest", Single,                                                            \
    (Pointer model, PCvMat _samples, Integer k, PCvMat results, PPSingle neighbors, PCvMat neighbor_responses,         \
     PCvMat dist),                                                                                                     \
    (model, _samples, k, results, neighbors, neighbor_responses, dist))                                                \
  X(cvNormalBayesClassifierPredict, "cvNormalBayesClassifierPredict", Single,                                          \
    (Pointer model, PCvMat _samples, PCvMat results), (model, _samples, results))                                      \
  X(cvNormalBayesClassifierClear, "cvNormalBayesClassifierClear", void, (Pointer model), (model))                      \
  X(cvRunningAvg, "cvRunningAvg", void,                                                                                \
    (Pointer image, Pointer acc, Real alpha, Pointer mask), (image, acc, alpha, mask))                                 \
  X(cvCreateGaussianBGModel, "cvCreateGaussianBGModel", Pointer,                                                       \
    (Pointer first_frame, PCvGaussBGStatModelParams parameters), (first_frame, parameters))                            \
  X(cvReleaseBGStatModel, "cvReleaseBGStatModel", void, (Pointer& bg_model), (bg_model))                               \
  X(cvUpdateBGStatModel, "cvUpdateBGStatModel", Integer,                                                               \
    (Pointer current_frame, Pointer bg_model, Real learningRate), (current_frame, bg_model, learningRate))             \
  X(cvGetBGModelBackground, "cvGetBGModelBackground", Pointer, (Pointer bg_model), (bg_model))                         \
  X(cvGetBGModelForeground, "cvGetBGModelForeground", Pointer, (Pointer bg_model), (bg_model))                         \
  X(cvCreateBackgroundSubtractorMOG2Default, "cvCreateBackgroundSubtractorMOG2Default", Pointer, (), ())               \
  X(cvProcessBackgroundSubtractorMOG2, "cvProcessBackgroundSubtractorMOG2", void,                                      \
    (Pointer bg_model, Pointer image, Pointer fgmask, Real learningRate), (bg_model, image, fgmask, learningRate))     \
  X(cvInitBackgroundSubtractorMOG2, "cvInitBackgroundSubtractorMOG2", void,                                            \
    (Pointer bg_model, Integer AWidth, Integer AHeight, Real alphaT, Real sigma, Integer nmixtures,                    \
     Boolean postFiltering, Real minArea, Boolean detectShadows, Boolean removeForeground, Real Tb, Real Tg,           \
     Real TBu, Real CT, Integer shadowOutputValue, Real tau),                                                          \
    (bg_model, AWidth, AHeight, alphaT, sigma, nmixtures, postFiltering, minArea, detectShadows, removeForeground,     \
     Tb, Tg, TBu, CT, shadowOutputValue, tau))                                                                         \
  X(cvReleaseBackgroundSubtractorMOG2, "cvReleaseBackgroundSubtractorMOG2", void, (Pointer bg_model), (bg_model))
// clang-format on
